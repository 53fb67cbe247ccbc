#include "plot/widgets/plot_printing.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/widgets/data_edit.h"
#include "platform/widgets/print_dialog.h"
#include "platform/widgets/print_job.h"
#include "plot/bitmap_size.h"
#include "plot/graph_plot.h"
#include "plot/plot_layout.h"
#include "plot/plot_view.h"
#include "plot/plot_window_fixture.h"
#include "plot/widgets/plot_form.h"
#include "plot/widgets/save_attributes_dialog.h"
#include "support/fixtures.h"
#include "support/scripted_file_calls.h"

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

void Fill(TGraphPlot& graph, int32_t curves) {
  graph.SetLineCount(curves);
  graph.SetPointCount(11);
  for (int32_t i = 0; i < curves; ++i)
    for (int32_t j = 0; j < 11; ++j) graph.Points(i, j) = {1.0L + i, 25.0L * j};
}

// Prints to a PDF file, or cancels; notes the file the dialog opened on.
class PdfChooser final : public platform::PrinterChooser {
 public:
  explicit PdfChooser(std::string file) : path(std::move(file)) { platform::SetPrinterChooser(this); }
  ~PdfChooser() override { platform::SetPrinterChooser(nullptr); }
  PdfChooser(const PdfChooser&) = delete;
  PdfChooser& operator=(const PdfChooser&) = delete;
  bool Choose(QPrinter& printer, QWidget*) override {
    title = printer.docName();
    offered = printer.outputFileName().toStdString();
    if (!accept) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    return true;
  }
  std::string path;
  bool accept = true;
  QString title;
  std::string offered;
};

// Accepts the page set-up with new margins and orientation.
class PageChooser final : public platform::PrinterChooser {
 public:
  PageChooser() { platform::SetPageSetupChooser(this); }
  ~PageChooser() override { platform::SetPageSetupChooser(nullptr); }
  bool Choose(QPrinter& printer, QWidget*) override {
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Inch);
    opened = layout.margins();
    layout.setOrientation(QPageLayout::Landscape);
    layout.setMargins(margins);
    printer.setPageLayout(layout);
    return accept;
  }
  QMarginsF opened;
  QMarginsF margins{0.5, 0.25, 2, 1.5};
  bool accept = true;
};

// Names in the folder, so that a leftover temporary file shows.
std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A PDF that ends, with its cross-reference table where its trailer says:
// what a cut or patched file is not.
bool IsWholePdf(const std::string& pdf) {
  const size_t start = pdf.rfind("startxref");
  if (pdf.rfind("%PDF", 0) != 0 || start == std::string::npos || pdf.find("%%EOF", start) == std::string::npos)
    return false;
  const size_t offset = std::stoul(pdf.substr(start + 9, 24));
  return pdf.compare(offset, 4, "xref") == 0;
}

int PageCount(const std::string& path) {
  const std::string pdf = testsupport::ReadBytes(path);
  int pages = 0;
  for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
    pages += pdf.compare(at, 12, "/Type /Pages") != 0;
  return pages;
}

class PlotPrintingTest : public PlotWindowTest {
 protected:
  void SetUp() override {
    PlotWindowTest::SetUp();
    graph_.Caption = "Deflection vs Depth";
    Fill(graph_, 3);
    graph_.Execute();
    form_ = FormOf(graph_);
  }

  // What the boxes said, the file dialogs left out.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const testsupport::PromptRecord& record : prompter_.shown)
      if (record.kind != testsupport::PromptRecord::SaveFile) texts.push_back(record.text);
    return texts;
  }

  testsupport::TempDir dir_;
  TGraphPlot graph_;
  TPlotForm* form_ = nullptr;
};

TEST_F(PlotPrintingTest, APrintoutIsOnePageInsideTheMarginsAndLeavesTheWindowAsItWas) {
  const std::string pdf = dir_.File("graph.pdf");
  PdfChooser chooser(pdf);
  const TDrawState before = form_->DrawState();
  form_->Menu().PlotPrint->trigger();
  EXPECT_TRUE(prompter_.shown.empty()) << prompter_.Last();
  EXPECT_EQ(chooser.title, QStringLiteral("Deflection vs Depth"));
  EXPECT_TRUE(IsWholePdf(testsupport::ReadBytes(pdf)));
  EXPECT_EQ(PageCount(pdf), 1);
  EXPECT_EQ(form_->DrawState().Area, before.Area);
  EXPECT_EQ(form_->DrawState().DpiX, before.DpiX);
  EXPECT_FALSE(form_->DrawState().OffScreen);
}

TEST_F(PlotPrintingTest, MarginsBecomePrinterPixelsOfThePage) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(dir_.File("margins.pdf")));
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
  const TDrawState state = PrintPlot(printer, form_->View(), {1000, 500, 250, 2000});
  // Letter at 1200 pixels per inch, nothing unprintable on a PDF page.
  EXPECT_EQ(state.DpiX, 1200);
  EXPECT_EQ(state.Area, (TDeviceRect{1200, 600, 10200 - 300, 13200 - 2400}));
  EXPECT_EQ(state.FontHeight, 133);
  EXPECT_TRUE(state.OffScreen);
  EXPECT_FALSE(state.ToBitmap);
}

TEST_F(PlotPrintingTest, PageSetupOpensWithTheWindowsMarginsAndItsChoiceIsPrinted) {
  PageChooser page;
  form_->Menu().PlotPage->trigger();
  EXPECT_NEAR(page.opened.left(), 1.0, 1e-9);
  EXPECT_NEAR(page.opened.bottom(), 1.0, 1e-9);
  EXPECT_EQ(form_->PageSetup().Margins(), (TPageMargins{500, 250, 2000, 1500}));
  EXPECT_GT(form_->PageSetup().PaperWidth(), form_->PageSetup().PaperLength());  // landscape

  // Opening again shows what was chosen; cancelling keeps it.
  page.accept = false;
  page.margins = {3, 3, 3, 3};
  form_->Menu().PlotPage->trigger();
  EXPECT_NEAR(page.opened.left(), 0.5, 1e-9);
  EXPECT_EQ(form_->PageSetup().Margins(), (TPageMargins{500, 250, 2000, 1500}));

  const std::string pdf = dir_.File("landscape.pdf");
  PdfChooser chooser(pdf);
  form_->Menu().PlotPrint->trigger();
  EXPECT_EQ(PageCount(pdf), 1);
  const std::string bytes = testsupport::ReadBytes(pdf);
  // A landscape media box is wider than high.
  const size_t box = bytes.find("/MediaBox [0 0 ");
  ASSERT_NE(box, std::string::npos);
  double width = 0, height = 0;
  ASSERT_EQ(std::sscanf(bytes.c_str() + box, "/MediaBox [0 0 %lf %lf", &width, &height), 2);
  EXPECT_GT(width, height);
}

TEST_F(PlotPrintingTest, APrintoutThatCannotStartSaysSo) {
  const std::string pdf = dir_.File("missing/folder/graph.pdf");
  PdfChooser chooser(pdf);
  form_->Menu().PlotPrint->trigger();
  EXPECT_EQ(prompter_.Last(), "The file " + pdf + " cannot be written.\r" + std::strerror(ENOENT));
  // Without a chooser the job is cancelled and nothing is said.
  platform::SetPrinterChooser(nullptr);
  prompter_.shown.clear();
  form_->Menu().PlotPrint->trigger();
  EXPECT_TRUE(prompter_.shown.empty());
}

// The print engine says nothing of a file it could not write: the pages
// go to a temporary file that takes the file's place only when whole.
TEST_F(PlotPrintingTest, APrintoutOntoAFullDiskSaysSoAndLeavesNoPartOfAFile) {
  struct Case {
    const char* what;
    rlim_t largestFile;  // what the system lets a file grow to
    std::size_t room;    // bytes the disk takes
    int reason;
  };
  const Case cases[] = {
      {"files may not grow past 2000 bytes", 2000, std::string::npos, EFBIG},
      {"a full disk at once", RLIM_INFINITY, 0, ENOSPC},
      {"a full disk after a part", RLIM_INFINITY, 3000, ENOSPC},
  };
  const std::string pdf = dir_.File("graph.pdf");
  PdfChooser chooser(pdf);
  for (const bool earlier : {false, true}) {
    if (earlier) testsupport::WriteBytes(pdf, "earlier printout");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      prompter_.shown.clear();
      {
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = std::min(c.largestFile, saved.rlim_max);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        testsupport::ScriptedFileCalls disk;
        disk.room = c.room;
        form_->Menu().PlotPrint->trigger();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, handler);
      }
      EXPECT_EQ(Messages(),
                std::vector<std::string>{"The file " + pdf + " cannot be written.\r" + std::strerror(c.reason)});
      if (earlier) {
        EXPECT_EQ(testsupport::ReadBytes(pdf), "earlier printout");
        EXPECT_EQ(Listing(dir_.Path()), std::vector<std::string>{"graph.pdf"});
      } else {
        EXPECT_EQ(Listing(dir_.Path()), std::vector<std::string>{});
      }
    }
  }
  // With room again the same printout is whole.
  prompter_.shown.clear();
  form_->Menu().PlotPrint->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  EXPECT_TRUE(IsWholePdf(testsupport::ReadBytes(pdf)));
}

// As page setup keeps the paper, the print dialog keeps where the last
// printout went, for this graph and any other, while the program runs.
TEST_F(PlotPrintingTest, ThePrintDialogOpensOnTheLastChosenFile) {
  PdfChooser chooser(dir_.File("first.pdf"));
  form_->Menu().PlotPrint->trigger();
  chooser.path = dir_.File("second.pdf");
  form_->Menu().PlotPrint->trigger();
  EXPECT_EQ(chooser.offered, dir_.File("first.pdf"));
  // A cancelled dialog changes nothing.
  chooser.accept = false;
  form_->Menu().PlotPrint->trigger();
  EXPECT_EQ(chooser.offered, dir_.File("second.pdf"));
  chooser.accept = true;

  TGraphPlot other;
  other.Caption = "Moment vs Depth";
  Fill(other, 1);
  other.Execute();
  chooser.path = dir_.File("other.pdf");
  FormOf(other)->Menu().PlotPrint->trigger();
  EXPECT_EQ(chooser.offered, dir_.File("second.pdf"));
  EXPECT_EQ(chooser.title, QStringLiteral("Moment vs Depth"));
  EXPECT_TRUE(IsWholePdf(testsupport::ReadBytes(dir_.File("other.pdf"))));
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(PlotPrintingTest, TheLegendBoxListsTheDrawnCurvesInThePlotsCorner) {
  QImage bitmap(432, 288, QImage::Format_RGB32);
  const auto boxLeft = [&] {
    const TDrawState state = DrawBitmap(bitmap, form_->View(), 96, 96);
    int x = state.Plot.Right - 2;  // left of the box's right edge
    const int y = state.Plot.Bottom - 2;
    while (x > state.Plot.Left && bitmap.pixel(x, y) != kBlack) --x;
    return std::pair{state.Plot.Right - x, state};
  };
  // No drawn curve: an empty box 3/16 inch wide and 1/32 inch high.
  for (int32_t i = 0; i < 3; ++i) graph_.Lines(i).Drawn = false;
  const auto [emptyWidth, state] = boxLeft();
  EXPECT_EQ(emptyWidth, 18);
  EXPECT_EQ(bitmap.pixel(state.Plot.Right - 9, state.Plot.Bottom - 3), kBlack);  // its top edge
  EXPECT_EQ(bitmap.pixel(state.Plot.Right - 9, state.Plot.Bottom - 2), kWhite);
  EXPECT_EQ(bitmap.pixel(state.Plot.Right - 9, state.Plot.Bottom - 1), kBlack);
  // With curves the box takes their names' width.
  graph_.Lines(1).Drawn = true;
  EXPECT_GT(boxLeft().first, 30);
}

TEST_F(PlotPrintingTest, SavingWritesABitmapOfTheChosenSize) {
  struct Case {
    const char* what;
    const char* height;
    const char* width;
    const char* ppi;
    int pixelsWide, pixelsHigh;
  };
  const Case cases[] = {
      {"the window's defaults", nullptr, nullptr, nullptr, 432, 288},
      {"the smallest", "2", "2", "10", 20, 20},
      {"8 by 5 inches at 300", "5", "8", "300", 2400, 1500},
  };
  for (const Case& c : cases) {
    const std::string path = dir_.File("graph.bmp");
    prompter_.files.emplace_back(platform::FileChoice{path, 1});
    answer_ = [&c](QDialog& dialog) {
      auto& attributes = dynamic_cast<TdlgFormat&>(dialog);
      if (c.height) {
        attributes.deHeight->setText(c.height);
        attributes.deWidth->setText(c.width);
        attributes.dePPI->setText(c.ppi);
      }
      attributes.btnOK->click();
      return attributes.result();
    };
    form_->Menu().PlotSave->trigger();
    EXPECT_TRUE(prompter_.shown.back().kind == testsupport::PromptRecord::SaveFile) << c.what;
    EXPECT_EQ(prompter_.shown.back().request.filter, "Bitmap (*.bmp)|*.bmp");
    EXPECT_EQ(prompter_.shown.back().request.defaultExt, "bmp");
    EXPECT_EQ(testsupport::ReadBytes(path).substr(0, 2), "BM") << c.what;
    const QImage saved(QString::fromStdString(path), "BMP");
    EXPECT_EQ(saved.size(), QSize(c.pixelsWide, c.pixelsHigh)) << c.what;
    EXPECT_EQ(saved.pixel(0, 0), kWhite) << c.what;
    QFile::remove(QString::fromStdString(path));
  }
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(PlotPrintingTest, NothingIsSavedWhenTheUserOrTheMemoryRefuses) {
  const std::string path = dir_.File("graph.bmp");
  // The file dialog cancelled: no "Save Attributes".
  prompter_.files.emplace_back(std::nullopt);
  form_->Menu().PlotSave->trigger();
  EXPECT_EQ(windowsShown_, 0);
  // "Save Attributes" cancelled.
  prompter_.files.emplace_back(platform::FileChoice{path, 1});
  form_->Menu().PlotSave->trigger();
  EXPECT_EQ(windowsShown_, 1);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
  // A size no image can have.
  prompter_.files.emplace_back(platform::FileChoice{path, 1});
  answer_ = [](QDialog& dialog) {
    auto& attributes = dynamic_cast<TdlgFormat&>(dialog);
    attributes.deWidth->setText("1000000");
    attributes.dePPI->setText("2147483647");
    attributes.btnOK->click();
    return attributes.result();
  };
  form_->Menu().PlotSave->trigger();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"There is not enough memory to complete this task."}));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

// The bitmap goes straight into the file: a disk that fills up on the way
// keeps the old file, and nothing else is left.
TEST_F(PlotPrintingTest, AFailedWriteSaysWhyAndLeavesNothingBehind) {
  struct Case {
    const char* what;
    const char* name;
    std::size_t room;  // bytes the disk takes
    int reason;
  };
  const Case cases[] = {
      {"a missing folder", "missing/graph.bmp", std::string::npos, ENOENT},
      {"a full disk at once", "graph.bmp", 0, ENOSPC},
      {"a full disk after the header", "graph.bmp", 100, ENOSPC},
      {"a full disk before the last row", "graph.bmp", 373000, ENOSPC},
  };
  answer_ = [](QDialog& dialog) {
    auto& attributes = dynamic_cast<TdlgFormat&>(dialog);
    attributes.btnOK->click();
    return attributes.result();
  };
  testsupport::WriteBytes(dir_.File("graph.bmp"), "old");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir_.File(c.name);
    prompter_.files.emplace_back(platform::FileChoice{path, 1});
    testsupport::ScriptedFileCalls disk;
    disk.room = c.room;
    form_->Menu().PlotSave->trigger();
    EXPECT_EQ(prompter_.Last(), "The file " + path + " cannot be written.\r" + std::strerror(c.reason));
    EXPECT_EQ(Listing(dir_.Path()), std::vector<std::string>{"graph.bmp"});
    EXPECT_EQ(testsupport::ReadBytes(dir_.File("graph.bmp")), "old");
  }
}

// Caps the address space at what the process holds now and headroom, as a
// machine would whose memory is nearly taken.
class MemoryBudget {
 public:
  explicit MemoryBudget(std::size_t headroom) {
    EXPECT_EQ(getrlimit(RLIMIT_AS, &saved_), 0);
    rlimit cap = saved_;
    cap.rlim_cur = AddressSpaceInUse() + headroom;
    EXPECT_EQ(setrlimit(RLIMIT_AS, &cap), 0);
  }
  ~MemoryBudget() { setrlimit(RLIMIT_AS, &saved_); }
  MemoryBudget(const MemoryBudget&) = delete;
  MemoryBudget& operator=(const MemoryBudget&) = delete;

 private:
  static std::size_t AddressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    std::string word;
    std::size_t kilobytes = 0;
    while (status >> word)
      if (word == "VmSize:" && status >> kilobytes) break;
    EXPECT_GT(kilobytes, 0u);
    return kilobytes * 1024;
  }
  rlimit saved_{};
};

// Saving holds the picture and no encoded copy of it: a bitmap whose
// pixels can just be had is saved whole.
TEST_F(PlotPrintingTest, ABitmapThatCanJustBeHadIsSaved) {
  const std::string path = dir_.File("large.bmp");
  const auto save = [&] {
    prompter_.files.emplace_back(platform::FileChoice{path, 1});
    answer_ = [](QDialog& dialog) {
      auto& attributes = dynamic_cast<TdlgFormat&>(dialog);
      attributes.deHeight->setText("10");
      attributes.deWidth->setText("10");
      attributes.dePPI->setText("300");
      attributes.btnOK->click();
      return attributes.result();
    };
    form_->Menu().PlotSave->trigger();
  };
  // Once as it is, so that what a first save loads is loaded.
  save();
  ASSERT_EQ(Messages(), std::vector<std::string>{});
  QFile::remove(QString::fromStdString(path));
  {
    // 3000 by 3000 pixels of four bytes, and less room than the file's
    // three bytes a pixel.
    const MemoryBudget budget(3000u * 3000u * 4u + 12u * 1024u * 1024u);
    save();
  }
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  const QImage saved(QString::fromStdString(path), "BMP");
  EXPECT_EQ(saved.size(), QSize(3000, 3000));
  EXPECT_EQ(saved.pixel(0, 0), kWhite);
}

}  // namespace
