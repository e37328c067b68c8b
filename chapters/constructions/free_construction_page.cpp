#include "chapters/constructions/free_construction_page.h"

#include "chapters/constructions/segment_task.h"

namespace thales::constructions {

FreeConstructionPage::FreeConstructionPage()
    : Page({.name = QString::fromLatin1(windowName),
            .caption = QStringLiteral("Construction 1 : faire"),
            .layout = page::FigureLayout::Wide,
            .figurePlace = segmentTaskFigurePlace,
            .controls = segmentTaskControls()})
{
    connect(command1(), &QPushButton::clicked, this, &FreeConstructionPage::check);
}

QWidget *FreeConstructionPage::control(FreeConstructionRole role) const
{
    switch (role) {
    case FreeConstructionRole::Check: return command1();
    case FreeConstructionRole::Verdict: return text3(1);
    }
    return nullptr;
}

void FreeConstructionPage::load()
{
    text3(0)->setText(segmentTaskLine());
}

void FreeConstructionPage::check()
{
    const auto r = static_cast<qint16>(figure()->executer_test(QString::fromUtf8(testLine)));
    text3(1)->setText(r == 0 ? QStringLiteral("Très bien") : QStringLiteral("Inexact : modifier ou recommencer"));
}

} // namespace thales::constructions
