#include "chapters/constructions/free_construction_page.h"

namespace thales::constructions {

FreeConstructionPage::FreeConstructionPage(const FreeConstructionInstance &instance)
    : Page({.name = QString::fromLatin1(instance.name),
            .caption = QString::fromUtf8(instance.caption),
            .layout = page::FigureLayout::Wide,
            .figurePlace = instance.figurePlace,
            .controls = instance.controls()}),
      instance_(instance)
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

void FreeConstructionPage::load() { text3(0)->setText(QString::fromUtf8(instance_.taskLine)); }

void FreeConstructionPage::check()
{
    const auto r = static_cast<qint16>(figure()->executer_test(QString::fromUtf8(instance_.testLine)));
    text3(1)->setText(QString::fromUtf8(r == 0 ? instance_.success : instance_.failure));
}

} // namespace thales::constructions
