#pragma once
// "Graph Caption": the graph title's text and whether it stands above or
// below the plot. Both are read back however the window closes.

#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmGraphCaption final : public QDialog {
  Q_OBJECT

 public:
  TfrmGraphCaption(const std::string& title, bool onTop, QWidget* parent = nullptr);

  std::string Title() const;
  bool OnTop() const;

  QLineEdit* edtCaption = nullptr;
  QRadioButton* rbTop = nullptr;
  QRadioButton* rbBottom = nullptr;
  QPushButton* btnOK = nullptr;
};
