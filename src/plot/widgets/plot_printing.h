#pragma once
// A graph on paper and in a bitmap file: the same drawing as the window's,
// laid out for the page inside the margins or for the bitmap's size, with
// the legend box. The window's own drawing state is never touched.

#include <string>

class QImage;
class QPrinter;
class QWidget;
struct TDrawState;
struct TPageMargins;
struct TPlotView;

// Prints one page on printer, which has been chosen; the answer is the
// state the page was drawn with, in printer pixels of the printable page.
// A job that cannot start, or a file it cannot write whole, raises
// Exception; a file is then as it was.
TDrawState PrintPlot(QPrinter& printer, const TPlotView& view, const TPageMargins& margins);

// Draws into bitmap (already sized) with the screen's pixels per inch.
TDrawState DrawBitmap(QImage& bitmap, const TPlotView& view, int dpiX, int dpiY);

// "&Save To Disk...": the file, then "Save Attributes", then the bitmap
// drawn and written as a Windows bitmap. Each refusal is said to the user.
void SaveBitmapAs(QWidget* owner, const TPlotView& view, int dpiX, int dpiY);

// Writes image as a Windows bitmap file, encoded straight into the file's
// temporary file so that no encoded copy is held. Raises the file's write
// error, or kNotEnoughMemoryText when the encoder fails on its own.
void WriteBitmapFile(const QImage& image, const std::string& fileName);
