/*
 * Supplies the defaults and helpers that concrete sides inherit. Normals throw unless a subclass
 * overrides them, and arcLengthLaw builds the law that subclasses store and later pass to
 * mapParameter and lawBounds.
 */
#include <GeomFill_Boundary.hxx>

#include <Law.hxx>
#include <Law_BSpFunc.hxx>
#include <Standard_Failure.hxx>

IMPLEMENT_STANDARD_RTTI(GeomFill_Boundary, MMgt_TShared)

gp_Vec GeomFill_Boundary::Norm(const Standard_Real) const
{
  throw Standard_Failure("GeomFill_Boundary::Norm : Undefined normals");
}

void GeomFill_Boundary::D1Norm(const Standard_Real, gp_Vec&, gp_Vec&) const
{
  throw Standard_Failure("GeomFill_Boundary::Norm : Undefined normals");
}

void GeomFill_Boundary::Points(gp_Pnt& PFirst, gp_Pnt& PLast) const
{
  Standard_Real aFirst, aLast;
  // Bounds follows the current law, so after a reversed Reparametrize PFirst lies at the curve's
  // last parameter.
  Bounds(aFirst, aLast);
  PFirst = Value(aFirst);
  PLast  = Value(aLast);
}

Handle(Law_Function) GeomFill_Boundary::arcLengthLaw(const Adaptor3d_Curve& theCurve, const Standard_Real First,
                                                     const Standard_Real Last, const Standard_Boolean FixStart,
                                                     const Standard_Boolean FixEnd, const Standard_Real StartSlope,
                                                     const Standard_Real EndSlope, const Standard_Boolean Reverse)
{
  Handle(Law_BSpline) aBS =
      Law::Reparametrize(theCurve, First, Last, FixStart, FixEnd, StartSlope, EndSlope, Reverse, 30);
  Handle(Law_BSpFunc) aLaw = new Law_BSpFunc();
  // Law_BSpFunc wraps the spline as a Law_Function, the type that the parameter mapping evaluates.
  aLaw->SetCurve(aBS);
  return aLaw;
}
