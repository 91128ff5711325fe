/*
 * Evaluates the line through two pairs by weighting the end values with the distances to the
 * opposite ends. Value, D1, D2 and Trim share valueAt, so they agree also outside the range.
 */
#include <Law_Linear.hxx>

IMPLEMENT_STANDARD_RTTI(Law_Linear, Law_Function)

Standard_Real Law_Linear::valueAt(const Standard_Real X) const noexcept
{
  // Avoids a division by zero on an empty range; slope makes the same test.
  if (myLast == myFirst)
    return myValueAtFirst;
  // From (0, 10) to (4, 20), X = 1 gives (1 * 20 + 3 * 10) / 4 = 12.5.
  return ((X - myFirst) * myValueAtLast + (myLast - X) * myValueAtFirst) / (myLast - myFirst);
}

Standard_Real Law_Linear::slope() const noexcept
{
  if (myLast == myFirst)
    return 0.0;
  return (myValueAtLast - myValueAtFirst) / (myLast - myFirst);
}

GeomAbs_Shape Law_Linear::Continuity()
{
  return GeomAbs_CN;
}

Standard_Integer Law_Linear::NbIntervals(const GeomAbs_Shape) const
{
  return 1;
}

void Law_Linear::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape) const
{
  T(T.Lower()) = myFirst;
  T(T.Upper()) = myLast;
}

Standard_Real Law_Linear::Value(const Standard_Real X)
{
  return valueAt(X);
}

void Law_Linear::D1(const Standard_Real X, Standard_Real& F, Standard_Real& D)
{
  F = valueAt(X);
  D = slope();
}

void Law_Linear::D2(const Standard_Real X, Standard_Real& F, Standard_Real& D, Standard_Real& D2)
{
  F  = valueAt(X);
  D  = slope();
  D2 = 0.0;
}

Handle(Law_Function) Law_Linear::Trim(const Standard_Real PFirst, const Standard_Real PLast, const Standard_Real)
{
  Handle(Law_Linear) aLaw = new Law_Linear();
  // Both new ends lie on this line, so the slope is kept unless PFirst equals PLast.
  aLaw->Set(PFirst, valueAt(PFirst), PLast, valueAt(PLast));
  return aLaw;
}

void Law_Linear::Bounds(Standard_Real& PFirst, Standard_Real& PLast)
{
  PFirst = myFirst;
  PLast  = myLast;
}
