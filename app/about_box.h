#pragma once

#include "page/control_set.h"
#include "page/top_window.h"

#include <QString>
#include <QWidget>

namespace thales::app {

// Text of the about box: seven lines, each ending with CR LF.
QString aboutText();

// The about box "A propos": one locked multi-line box with the about text.
class AboutBox : public page::TopLevelWindow
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

    page::TextBox *text1() const { return controls_.text(QStringLiteral("Text1")); }

private:
    page::ControlSet controls_;
};

} // namespace thales::app
