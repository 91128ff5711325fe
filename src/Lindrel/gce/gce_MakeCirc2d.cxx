#include <gce_MakeCirc2d.hxx>

#include <IntAna2d_AnaIntersection.hxx>
#include <IntAna2d_IntPoint.hxx>
#include <gp.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Pnt2d.hxx>

#include <cfloat>
#include <cmath>

gce_MakeCirc2d::gce_MakeCirc2d(const gp_Ax2d& XAxis, const Standard_Real Radius, const Standard_Boolean Sense)
{
  if (Radius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(gp_Circ2d(XAxis, Radius, Sense));
}

gce_MakeCirc2d::gce_MakeCirc2d(const gp_Ax22d& Axis, const Standard_Real Radius)
{
  if (Radius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(gp_Circ2d(Axis, Radius));
}

gce_MakeCirc2d::gce_MakeCirc2d(const gp_Circ2d& Circ, const Standard_Real Dist)
{
  SetResult(gp_Circ2d(Circ.Position(), std::fabs(Circ.Radius() + Dist)));
}

gce_MakeCirc2d::gce_MakeCirc2d(const gp_Circ2d& Circ, const gp_Pnt2d& Point)
{
  SetResult(gp_Circ2d(Circ.Position(), Circ.Location().Distance(Point)));
}

gce_MakeCirc2d::gce_MakeCirc2d(const gp_Pnt2d& P1, const gp_Pnt2d& P2, const gp_Pnt2d& P3)
{
  const Standard_Real aRes  = gp::Resolution();
  const Standard_Real anEps = DBL_EPSILON;
  const Standard_Real aD12  = P1.Distance(P2);
  const Standard_Real aD13  = P1.Distance(P3);
  const Standard_Real aD23  = P2.Distance(P3);

  if (aD12 < aRes && aD13 < aRes && aD23 < aRes)
  {
    SetResult(gp_Circ2d(gp_Ax2d(P1, gp_Dir2d(1.0, 0.0)), 0.0, Standard_True));
    return;
  }
  // Points that are all within the machine epsilon of one another fix no
  // circle; the construction lines below would not describe them.
  const Standard_Integer aNbClose = (aD12 <= anEps ? 1 : 0) + (aD13 <= anEps ? 1 : 0) + (aD23 <= anEps ? 1 : 0);
  if (aNbClose >= 2)
  {
    TheError = gce_CenterNotFound;
    return;
  }

  const Standard_Real x1 = P1.X(), y1 = P1.Y();
  const Standard_Real x2 = P2.X(), y2 = P2.Y();
  const Standard_Real x3 = P3.X(), y3 = P3.Y();

  // The perpendicular bisectors of P1P2 and P1P3. Where two points coincide
  // the bisector is replaced by a line parallel to the other one, so that
  // the intersection below reports no centre.
  gp_Lin2d aL1, aL2;
  if (aD12 >= anEps)
    aL1 = gp_Lin2d(gp_Pnt2d((P1.XY() + P2.XY()) * 0.5), gp_Dir2d(y1 - y2, x2 - x1));
  if (aD13 >= anEps)
    aL2 = gp_Lin2d(gp_Pnt2d((P1.XY() + P3.XY()) * 0.5), gp_Dir2d(y1 - y3, x3 - x1));
  if (aD13 <= anEps)
    aL2 = gp_Lin2d(P1, gp_Dir2d(y1 - y2, x2 - x1));
  else if (aD12 <= anEps)
    aL1 = gp_Lin2d(P1, gp_Dir2d(y1 - y3, x3 - x1));
  else if (aD23 <= anEps)
    aL2 = gp_Lin2d(P1, gp_Dir2d(y1 - y2, x2 - x1));

  const IntAna2d_AnaIntersection anInter(aL1, aL2);
  if (!anInter.IsDone() || anInter.IsEmpty() || anInter.NbPoints() == 0)
  {
    TheError = gce_CenterNotFound;
    return;
  }
  const gp_Pnt2d aCenter = anInter.Point(1).Value();
  if (aCenter.Distance(P1) <= aRes)
  {
    TheError = gce_CenterNotFound;
    return;
  }
  const Standard_Real aRadius = (aCenter.Distance(P1) + aCenter.Distance(P2) + aCenter.Distance(P3)) / 3.0;

  // P1 lies at parameter 0; the circle runs counter-clockwise exactly when
  // P1, P2, P3 turn counter-clockwise. The sense is read from the triangle
  // itself rather than from the points' parameters, which rounding can push
  // from 0 to just below 2*pi.
  const Standard_Real    aTurn    = (P2.XY() - P1.XY()).Crossed(P3.XY() - P1.XY());
  const Standard_Boolean isDirect = aTurn >= 0.0;
  SetResult(gp_Circ2d(gp_Ax22d(aCenter, gp_Dir2d(P1.XY() - aCenter.XY()), isDirect), aRadius));
}

gce_MakeCirc2d::gce_MakeCirc2d(const gp_Pnt2d& Center, const Standard_Real Radius, const Standard_Boolean Sense)
{
  if (Radius < 0.0)
  {
    TheError = gce_RadiusBelowZero;
    return;
  }
  SetResult(gp_Circ2d(gp_Ax2d(Center, gp_Dir2d(1.0, 0.0)), Radius, Sense));
}

gce_MakeCirc2d::gce_MakeCirc2d(const gp_Pnt2d& Center, const gp_Pnt2d& Point, const Standard_Boolean Sense)
{
  SetResult(gp_Circ2d(gp_Ax2d(Center, gp_Dir2d(1.0, 0.0)), Center.Distance(Point), Sense));
}
