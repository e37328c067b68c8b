#include "app/about_box.h"

#include "page/colours.h"
#include "page/twips.h"

#include <QStringList>

namespace thales::app {

namespace {
// The desktop's small dialog font, in the design family: the first line wraps
// once, and all eight lines then fit the box.
constexpr double aboutPoints = 7.5;
} // namespace

QString aboutText()
{
    const QStringList lines = {
        QStringLiteral(" Ce programme utilise des figures de géométrie dynamique"),
        QStringLiteral("Critiques et propositions bienvenues"),
        QStringLiteral("Informations et développements sur"),
        QStringLiteral("le projet Thalès, cours interactif"),
        QStringLiteral("Écrire à l'équipe du cours Thalès"),
        QStringLiteral("par le gestionnaire de tickets du projet"),
        QStringLiteral("10/01"),
    };
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

AboutBox::AboutBox(QWidget *parent)
    : page::TopLevelWindow({.name = QStringLiteral("athales"),
                            .caption = QStringLiteral("A propos"),
                            .role = page::WindowRole::Dialog,
                            // A window of its own, as every other one: a tool window or a
                            // dialog would get the program's leader window as its owner.
                            .flags = page::fixedSizeWindowFlags,
                            .inTaskbar = false},
                           parent)
{

    const page::TwipScale scale = page::TwipScale::screen();
    setFixedSize(scale.toPixels(QSizeF(3468, 1608)));
    controls_.build(this,
                    {{.kind = page::ControlKind::TextBox,
                      .name = QStringLiteral("Text1"),
                      .text = aboutText(),
                      .place = {0, 120, 3372, 1452},
                      .locked = true,
                      .multiLine = true,
                      .fontPoints = aboutPoints}},
                    scale);
}

} // namespace thales::app
