#pragma once

#include <QString>
#include <QWidget>

#include <QPointF>

#include <optional>

namespace thales::figure {

// What a page sees of its figure: a widget that loads one figure text, draws it,
// lets the pupil drag its free objects, and answers the page's calls.
// The plane control and the space control both implement it.
class FigureControl : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~FigureControl() override = default;

    // Applies one instruction line (lock, unlock, display attributes).
    // A line it cannot read changes nothing. Never raises figure_modifiee.
    virtual void executer_instruction(const QString &ligne) = 0;

    // Current value of a numeric object (a length or a free real); a quiet NaN
    // for an unknown name or an object that does not exist at this moment.
    virtual double valeur_objet(const QString &nom) const = 0;

    // Gives a free real a value; everything built on it follows at once.
    virtual void fixer_reel_libre(const QString &nom, double valeur) = 0;

    // "Teste égalité de P et Q (tolérance:N)": 0 when both points exist and
    // coincide within N pixels as drawn, any other number otherwise.
    virtual int executer_test(const QString &ligne) = 0;

    // Where the named point is drawn (or would be, when it is hidden), in this
    // widget's coordinates; nothing when the figure has no such point or it does
    // not exist now. Used by assistive and automated tools that must aim at a point.
    virtual std::optional<QPointF> positionAffichee(const QString &nom) const = 0;

signals:
    // Raised after each change the pupil makes, once the figure is recomputed:
    //  1  a step of a drag: the dragged point has just moved;
    //  0  a drag is complete (the button is released), whether or not it moved
    //     anything: pages that wait for the pupil's first change react to 0;
    //  2  once, queued just after the control is first shown, so that pages with
    //     live values show them from the start; not 0, so that it does not count
    //     as a change by the pupil.
    // Never raised by the operations above. The handler may call every one of
    // them, during a drag too (a point locked then stops at once).
    void figure_modifiee(int code);

protected:
    // Raises figure_modifiee(2) once, queued, after the first show.
    void showEvent(QShowEvent *event) override;

private:
    bool announced_ = false;
};

} // namespace thales::figure
