/*
 * Turns bad qualifiers, negative radii, unfinished results and bad indices into exceptions, so
 * that the solvers raise alike.
 */
#include <GccAna_Guard.hxx>

#include <GccEnt_BadQualifier.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_NegativeValue.hxx>
#include <Standard_OutOfRange.hxx>

void GccAna_Guard::CircleOfCircle(const GccEnt_Position Q)
{
  if (Q != GccEnt_unqualified && Q != GccEnt_enclosing && Q != GccEnt_enclosed && Q != GccEnt_outside)
    GccEnt_BadQualifier::Raise("");
}

void GccAna_Guard::CircleOfLine(const GccEnt_Position Q)
{
  // A line cannot lie inside a circle, so enclosed is refused here.
  if (Q != GccEnt_unqualified && Q != GccEnt_enclosing && Q != GccEnt_outside)
    GccEnt_BadQualifier::Raise("");
}

void GccAna_Guard::Line(const GccEnt_Position Q)
{
  // A circle cannot contain an endless line, so enclosing is refused.
  if (Q != GccEnt_unqualified && Q != GccEnt_enclosed && Q != GccEnt_outside)
    GccEnt_BadQualifier::Raise("");
}

void GccAna_Guard::Radius(const Standard_Real R)
{
  // Zero passes, and so does a NaN, which only Finite detects.
  if (R < 0.0)
    Standard_NegativeValue::Raise("");
}

void GccAna_Guard::Done(const Standard_Boolean theDone)
{
  if (!theDone)
    StdFail_NotDone::Raise("");
}

void GccAna_Guard::Index(const Standard_Integer theIndex, const Standard_Integer theCount)
{
  if (theIndex <= 0 || theIndex > theCount)
    Standard_OutOfRange::Raise("");
}

void GccAna_Guard::DoneIndex(const Standard_Boolean theDone, const Standard_Integer theIndex,
                             const Standard_Integer theCount)
{
  // This order matters: a solver that is not done with a count of 0 reports StdFail_NotDone, not a
  // range error.
  Done(theDone);
  Index(theIndex, theCount);
}
