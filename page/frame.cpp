#include "page/frame.h"

namespace thales::page {

namespace {

double figureWidthFactor(FigureLayout layout)
{
    switch (layout) {
    case FigureLayout::Wide:
        return 0.6;
    case FigureLayout::Half:
        return 0.5;
    case FigureLayout::Full:
        return 1.0;
    }
    return 1.0;
}

// Left edge of the figure as a fraction of W; none for the full layout.
double figureLeftFactor(FigureLayout layout) { return layout == FigureLayout::Wide ? 0.4 : 0.5; }

// Records the frame's steps as a window that keeps every size it is given.
class GeometryTarget final : public FrameTarget
{
public:
    GeometryTarget(QSizeF screen, QPointF figurePlace)
        : screen_(screen), figure_(figurePlace, QSizeF(figureDesignSide, figureDesignSide))
    {
    }

    QSizeF screenSize() const override { return screen_; }
    void setWindowWidth(double twips) override { window_.setWidth(twips); }
    void setWindowHeight(double twips) override { window_.setHeight(twips); }
    double windowWidth() const override { return window_.width(); }
    double windowHeight() const override { return window_.height(); }
    void setWindowLeft(double twips) override { window_.moveLeft(twips); }
    void setWindowTop(double twips) override { window_.moveTop(twips); }
    void setFigureWidth(float twips) override { figure_.setWidth(twips); }
    void setFigureHeight(float twips) override { figure_.setHeight(twips); }
    void moveFigureLeft(float twips) override { figure_.moveLeft(twips); }

    FrameGeometry geometry() const { return {window_, figure_}; }

private:
    QSizeF screen_;
    QRectF window_;
    QRectF figure_;
};

} // namespace

void applyPageFrame(FigureLayout layout, FrameTarget &target)
{
    target.setWindowWidth(target.screenSize().width());
    target.setWindowHeight(target.screenSize().height());
    target.setWindowLeft((target.screenSize().width() - target.windowWidth()) / 2);
    target.setWindowTop((target.screenSize().height() - target.windowHeight()) / 2);
    target.setFigureWidth(static_cast<float>(figureWidthFactor(layout) * target.screenSize().width()));
    target.setFigureHeight(static_cast<float>(target.screenSize().height()));
    if (layout != FigureLayout::Full)
        target.moveFigureLeft(static_cast<float>(figureLeftFactor(layout) * target.screenSize().width()));
}

FrameGeometry pageFrameGeometry(FigureLayout layout, QSizeF screen, QPointF figureDesignPlace)
{
    GeometryTarget target(screen, figureDesignPlace);
    applyPageFrame(layout, target);
    return target.geometry();
}

} // namespace thales::page
