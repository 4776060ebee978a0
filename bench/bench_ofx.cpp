// Times reading OFX statements of 1,000, 5,000 and 10,000 transactions, each with a name and a
// memo, as the import reads them. Work that grows linearly keeps the time per transaction about
// the same from one size to the next; target: 10,000 well under 1 s. Times are processor time
// of the benchmark's thread (the OFX library runs on it too).
#include "cwBenchYear.h"
#include "exchange/cwStatementFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QByteArray ofxStatement(int transactions)
{
    QByteArray bytes = "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\n"
                       "CHARSET:1252\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n"
                       "<OFX><BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STMTRS><CURDEF>EUR<BANKACCTFROM><BANKID>1"
                       "<ACCTID>2<ACCTTYPE>CHECKING</BANKACCTFROM><BANKTRANLIST>"
                       "<DTSTART>20260101<DTEND>20261231\r\n";
    for (int i = 0; i < transactions; ++i) {
        bytes += "<STMTTRN>\r\n<TRNTYPE>DEBIT\r\n<DTPOSTED>2026" + QByteArray::number(i % 12 + 101).right(2)
                 + QByteArray::number(i % 28 + 101).right(2) + "120000[+1:CET]\r\n<TRNAMT>-"
                 + QByteArray::number(i % 500) + "." + QByteArray::number(i % 90 + 10) + "\r\n<FITID>"
                 + QByteArray::number(i) + "\r\n<NAME>Shop " + QByteArray::number(i % 300) + "\r\n<MEMO>card payment "
                 + QByteArray::number(i) + "\r\n</STMTTRN>\r\n";
    }
    return bytes + "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n";
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    double previous = 0;
    for (int count : {1000, 5000, 10000}) {
        const QString path = dir.filePath(QStringLiteral("statement-%1.ofx").arg(count));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(ofxStatement(count)) < 0) {
            std::fprintf(stderr, "cannot write into %s\n", qPrintable(dir.path()));
            return 1;
        }
        file.close();
        const double start = threadMilliseconds();
        const cwStatement statement = readStatementFile(path);
        const double elapsed = threadMilliseconds() - start;
        const double each = elapsed * 1000 / count;
        std::printf("%6d transactions: %8.1f ms  %.1f us each%s%s\n", count, elapsed, each,
                    previous > 0 ? qPrintable(QStringLiteral("  %1x the smaller size's time each").arg(each / previous, 0, 'f', 2))
                                 : "",
                    statement.rows.size() == count ? "" : qPrintable(QStringLiteral("  (read %1: %2)")
                                                                         .arg(statement.rows.size())
                                                                         .arg(statement.error)));
        previous = each;
    }
    return 0;
}
