/*
 * Intersects a bounded part of a line with a curve and evaluates a curve's tangent, normal and
 * curvature at one parameter.
 */
#include <Geom2dHatch_Intersector.hxx>

#include <Geom2dLProp_CLProps2d.hxx>
#include <Geom2d_Line.hxx>
#include <ElCLib.hxx>
#include <Precision.hxx>

#include <cfloat>

void Geom2dHatch_Intersector::Perform(const gp_Lin2d& L, const Standard_Real P, const Standard_Real Tol,
                                      const Geom2dAdaptor_Curve& E)
{
  // Parameters on L start at 0 at its location, so the domain is [0, P], or has a first end only
  // when P is DBL_MAX.
  IntRes2d_Domain aDomL;
  if (P != DBL_MAX)
    aDomL.SetValues(L.Location(), 0.0, Tol, ElCLib::Value(P, L), P, Tol);
  else
    aDomL.SetValues(L.Location(), 0.0, Tol, Standard_True);

  const Standard_Real aFirst = E.FirstParameter();
  const Standard_Real aLast  = E.LastParameter();
  const IntRes2d_Domain aDomE(E.Value(aFirst), aFirst, Precision::PIntersection(), E.Value(aLast), aLast,
                              Precision::PIntersection());

  const Geom2dAdaptor_Curve aLine(new Geom2d_Line(L));
  const Geom2dInt_GInter    anInter(aLine, aDomL, E, aDomE, Precision::PConfusion(), Precision::PIntersection());
  SetValues(anInter);
}

void Geom2dHatch_Intersector::LocalGeometry(const Geom2dAdaptor_Curve& E, const Standard_Real U, gp_Dir2d& Tang,
                                            gp_Dir2d& Norm, Standard_Real& C) const
{
  Geom2dLProp_CLProps2d aProps(E.Curve(), U, 2, Precision::PConfusion());
  if (!aProps.IsTangentDefined())
    return;
  aProps.Tangent(Tang);
  C = aProps.Curvature();
  // A curve that is nearly straight, or has infinite curvature, has no usable normal, so the
  // tangent is turned by -90 degrees: (1, 0) gives (0, -1).
  if (Precision::PConfusion() < C && C < DBL_MAX)
    aProps.Normal(Norm);
  else
    Norm = gp_Dir2d(Tang.Y(), -Tang.X());
}
