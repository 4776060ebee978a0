#pragma once

class MyDataSource;

// Turns the model's year into the next one: the same categories in the same order, the same
// monthly budgets and envelope amounts, and no register entries. With carryUnreconciled,
// December's entries not yet reconciled are copied into January, as the register's carry-over
// copies them into the next month.
void turnIntoNextYear(MyDataSource& model, bool carryUnreconciled);
