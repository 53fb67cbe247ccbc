/*
 * Builds the caption dialog from the current title and its placement. Title and OnTop read the
 * edit field and the Top button whenever they are called, so they return what the window shows
 * however it was closed.
 */
#include "plot/widgets/graph_caption_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/widgets/ansi.h"

TfrmGraphCaption::TfrmGraphCaption(const std::string& title, bool onTop, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmGraphCaption"));
  setWindowTitle(QStringLiteral("Graph Caption"));
  auto* label = new QLabel(QStringLiteral("Enter Graph Caption"), this);
  edtCaption = new QLineEdit(platform::FromAnsi(title), this);
  edtCaption->setObjectName(QStringLiteral("edtCaption"));
  edtCaption->setMinimumWidth(345);
  label->setBuddy(edtCaption);
  auto* group = new QGroupBox(QStringLiteral("Caption Location"), this);
  rbTop = new QRadioButton(QStringLiteral("Top"), group);
  rbBottom = new QRadioButton(QStringLiteral("Bottom"), group);
  (onTop ? rbTop : rbBottom)->setChecked(true);
  auto* choices = new QHBoxLayout(group);
  choices->addWidget(rbTop);
  choices->addWidget(rbBottom);
  btnOK = new QPushButton(QStringLiteral("&OK"), this);
  // As the default button, OK is pressed by Enter in the caption field.
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(edtCaption);
  auto* row = new QHBoxLayout;
  row->addWidget(group, 1);
  row->addWidget(btnOK, 0, Qt::AlignBottom);
  layout->addLayout(row);
}

// The field's text is converted back to ANSI.
std::string TfrmGraphCaption::Title() const { return platform::ToAnsi(edtCaption->text()); }

bool TfrmGraphCaption::OnTop() const { return rbTop->isChecked(); }
