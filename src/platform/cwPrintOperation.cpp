/*
 * Prints a cwPrintableView: runOperation and runToPdf set up a QPrinter from the shared settings,
 * then printAll reads the paper back, narrows the pages to the user's range and draws each one
 * through printPages. printPages scales the view's points to printer dots and brackets every
 * drawing with beginDrawing and endDrawing so the view's y, growing upwards, is flipped against
 * the right height. runPictureOperation stands apart: it draws one caller's picture on one page.
 */
#include "platform/cwPrintOperation.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/cwPrintableView.h"
#include "platform/cwPrintInfo.h"

cwPrintOperation::cwPrintOperation(cwPrintableView& view, cwPrintInfo& printInfo)
    : _view(view)
    , _printInfo(printInfo)
{
}

bool cwPrintOperation::runOperation(QWidget* window)
{
    cwPageRange range;
    _view.knowsPageRange(range);

    QPrinter printer(QPrinter::HighResolution);
    _printInfo.configurePrinter(printer);

    QPrintDialog dialog(&printer, window);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // The dialog offers the view's pages: a range at 1 with 3 pages gives 1 to 3.
    dialog.setMinMax(int(range.location), int(range.location + range.length - 1));

    // The dialog itself has no preview; a Preview button takes the chosen settings into one.
    bool previewWanted = false;
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QPushButton* preview = buttons->addButton(QObject::tr("Preview…"), QDialogButtonBox::ActionRole);
        // The flag is read after exec returns; accepting the dialog keeps the printer settings
        // chosen so far for the preview.
        QObject::connect(preview, &QPushButton::clicked, &dialog, [&dialog, &previewWanted] {
            previewWanted = true;
            dialog.accept();
        });
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;

    if (!previewWanted)
        return printAll(printer);

    QPrintPreviewDialog previewDialog(&printer, window);
    // The preview repaints through printAll whenever it asks for pages, so each repaint reads the
    // paper back as well.
    QObject::connect(&previewDialog, &QPrintPreviewDialog::paintRequested, &previewDialog,
                     [this](QPrinter* target) { printAll(*target); });
    return previewDialog.exec() == QDialog::Accepted;
}

bool cwPrintOperation::runPictureOperation(QWidget* window, QPageLayout::Orientation orientation,
                                           const PictureDrawer& draw)
{
    QPrinter printer;
    printer.setPageOrientation(orientation);
    QPrintDialog dialog(&printer, window);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The area is the painter's viewport from the origin, in the printer's device units.
    draw(painter, QRectF(QPointF(0, 0), QSizeF(painter.viewport().size())));
    return painter.end();
}

bool cwPrintOperation::runToPdf(const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    _printInfo.configurePrinter(printer);
    return printAll(printer);
}

bool cwPrintOperation::printAll(QPrinter& printer)
{
    // The user may have chosen another paper; the view's strips follow it.
    _printInfo.takePaperFromPrinter(printer);

    cwPageRange range;
    _view.knowsPageRange(range);
    int firstPage = int(range.location);
    int lastPage = int(range.location + range.length) - 1;
    // fromPage is 0 when no range was chosen; otherwise the choice is clamped to the view's pages,
    // so a view of 1 to 5 and a choice of 4 to 9 print 4 to 5.
    if (printer.fromPage() > 0) {
        firstPage = qMax(firstPage, printer.fromPage());
        lastPage = qMin(lastPage, printer.toPage());
    }

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    printPages(painter, printer, firstPage, lastPage);
    return painter.end();
}

void cwPrintOperation::printPages(QPainter& painter, QPrinter& printer, int firstPage, int lastPage)
{
    // Points to dots: at 600 dots per inch a point is about 8.33 dots.
    const qreal pointsToDevice = printer.resolution() / 72.0;
    const QSizeF pageSize = _printInfo.paperSize();

    for (int page = firstPage; page <= lastPage; ++page) {
        // The painter begins on the first sheet already; every later page needs a new one.
        if (page != firstPage)
            printer.newPage();

        // The strip: its left edge at the sheet's left edge, its top at the top margin, at
        // the print scale. Painter y runs downwards from the strip's top edge.
        const QRectF strip = _view.rectForPage(page);
        const qreal scale = _printInfo.scalingFactor();
        painter.save();
        painter.scale(pointsToDevice, pointsToDevice);
        painter.translate(0, _printInfo.topMargin());
        painter.scale(scale, scale);
        painter.translate(-strip.x(), 0);
        painter.setClipRect(QRectF(strip.x(), 0, strip.width(), strip.height()));
        // flipTop is the strip's top edge in the view's coordinates, so a view y equal to it lands
        // at the top margin.
        _view.beginDrawing(&painter, strip.y() + strip.height());
        _view.drawRect(strip);
        _view.endDrawing();
        painter.restore();

        // The page border: the view draws in the sheet's own points.
        painter.save();
        painter.scale(pointsToDevice, pointsToDevice);
        _view.beginDrawing(&painter, pageSize.height());
        _view.drawPageBorderWithSize(pageSize);
        _view.endDrawing();
        painter.restore();
    }
}
