/*
 * Evaluates a law that has the same value at any parameter, with zero derivatives. The stored
 * range does not limit evaluation; it only feeds Bounds and Intervals.
 */
#include <Law_Constant.hxx>

IMPLEMENT_STANDARD_RTTI(Law_Constant, Law_Function)

GeomAbs_Shape Law_Constant::Continuity()
{
  return GeomAbs_CN;
}

Standard_Integer Law_Constant::NbIntervals(const GeomAbs_Shape) const
{
  return 1;
}

void Law_Constant::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape) const
{
  // T needs at least two entries: with a single one, the second assignment would overwrite the
  // first.
  T(T.Lower()) = myFirst;
  T(T.Upper()) = myLast;
}

Standard_Real Law_Constant::Value(const Standard_Real)
{
  return myValue;
}

void Law_Constant::D1(const Standard_Real, Standard_Real& F, Standard_Real& D)
{
  F = myValue;
  D = 0.0;
}

void Law_Constant::D2(const Standard_Real, Standard_Real& F, Standard_Real& D, Standard_Real& D2)
{
  F  = myValue;
  D  = 0.0;
  D2 = 0.0;
}

Handle(Law_Function) Law_Constant::Trim(const Standard_Real PFirst, const Standard_Real PLast,
                                        const Standard_Real)
{
  Handle(Law_Constant) aLaw = new Law_Constant();
  // The new law carries its own range, so this one stays as it was.
  aLaw->Set(myValue, PFirst, PLast);
  return aLaw;
}

void Law_Constant::Bounds(Standard_Real& PFirst, Standard_Real& PLast)
{
  PFirst = myFirst;
  PLast  = myLast;
}
