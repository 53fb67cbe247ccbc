#pragma once
// "Save Attributes": the size in inches and the pixels per inch of a saved
// bitmap. OK checks the three fields and sizes the bitmap it was handed;
// when no image of that size can be had it closes with kModalAbort.

#include <QDialog>

class QImage;
class QPushButton;
class QRadioButton;
class TDataEdit;

class TdlgFormat final : public QDialog {
  Q_OBJECT

 public:
  explicit TdlgFormat(QWidget* parent = nullptr);

  // Not owned; sized by OK.
  QImage* Bitmap = nullptr;

  void btnOKClick();

  TDataEdit* deHeight = nullptr;
  TDataEdit* deWidth = nullptr;
  TDataEdit* dePPI = nullptr;
  // Shown only: a saved bitmap has the screen's colours.
  QRadioButton* rb16 = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};
