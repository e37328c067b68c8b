#include "page/page.h"

#include "data/data.h"
#include "figure/figure_factory.h"
#include "page/colours.h"

#include <cmath>
#include <limits>

namespace thales::page {

namespace {

// Stands in for a figure whose text cannot be read: draws nothing, holds nothing.
class EmptyFigure final : public figure::FigureControl
{
public:
    using FigureControl::FigureControl;
    void executer_instruction(const QString &) override {}
    double valeur_objet(const QString &) const override { return std::numeric_limits<double>::quiet_NaN(); }
    void fixer_reel_libre(const QString &, double) override {}
    int executer_test(const QString &) override { return 1; }
    std::optional<QPointF> positionAffichee(const QString &) const override { return std::nullopt; }
};

// The page frame acting on the real window and figure.
class PageFrameTarget final : public FrameTarget
{
public:
    PageFrameTarget(QWidget &window, QWidget &figure, const TwipScale &scale)
        : window_(window), figure_(figure), scale_(scale)
    {
    }

    QSizeF screenSize() const override { return screenSizeInTwips(); }

    void setWindowWidth(double twips) override { window_.resize(scale_.toPixelsX(twips), window_.height()); }
    void setWindowHeight(double twips) override { window_.resize(window_.width(), scale_.toPixelsY(twips)); }
    double windowWidth() const override { return scale_.toTwipsX(window_.width()); }
    double windowHeight() const override { return scale_.toTwipsY(window_.height()); }
    void setWindowLeft(double twips) override { window_.move(scale_.toPixelsX(twips), window_.y()); }
    void setWindowTop(double twips) override { window_.move(window_.x(), scale_.toPixelsY(twips)); }

    void setFigureWidth(float twips) override { figure_.resize(scale_.toPixelsX(twips), figure_.height()); }
    void setFigureHeight(float twips) override { figure_.resize(figure_.width(), scale_.toPixelsY(twips)); }
    void moveFigureLeft(float twips) override { figure_.move(scale_.toPixelsX(twips), figure_.y()); }

private:
    QWidget &window_;
    QWidget &figure_;
    const TwipScale &scale_;
};

} // namespace

Page::Page(PageDesign design, QWidget *parent)
    : TopLevelWindow({.name = design.name, .caption = design.caption}, parent),
      design_(std::move(design)),
      scale_(TwipScale::screen())
{
    QString error;
    std::unique_ptr<figure::FigureControl> control = figure::creerControleFigure(data::figureText(design_.name), this,
                                                                                 &error);
    if (!control) {
        qWarning("figure of %s not loaded: %s", qPrintable(design_.name), qPrintable(error));
        control = std::make_unique<EmptyFigure>(this);
    }
    figure_ = control.release();
    figure_->setGeometry(
        scale_.toPixels(QRectF(QPointF(design_.figurePlace), QSizeF(figureDesignSide, figureDesignSide))));
    connect(figure_, &figure::FigureControl::figure_modifiee, this, [this](int code) { figureModified(code); });

    controls_.build(this, design_.controls, scale_);
}

Page::~Page() = default;

void Page::applyFrame()
{
    PageFrameTarget target(*this, *figure_, scale_);
    applyPageFrame(design_.layout, target);
}

void Page::handleLoad()
{
    applyFrame();
    // A page has a fixed border: it keeps the size the frame gave it, so that
    // maximised and restored are the same window and neither the pupil's
    // dragging of an edge nor the windowing system can resize it.
    setFixedSize(size());
    load();
    // The frame's sizes are those of the restored window; it opens maximised.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void Page::handleActivate() { activate(); }

void Page::handleClose()
{
    closing();
    if (!design_.calculator.isEmpty())
        closeWindow(design_.calculator);
}

void Page::restart() { WindowRegistry::instance().restart(design_.name); }

void Page::showWindow(const QString &name) { WindowRegistry::instance().show(name); }

void Page::closeWindow(const QString &name) { WindowRegistry::instance().close(name); }

void Page::showCalculator() const { showWindow(design_.calculator); }

} // namespace thales::page
