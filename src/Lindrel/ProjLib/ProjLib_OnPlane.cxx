/*
 * Feeds the fitting by evaluating the 3D curve and passing the point or derivative to the static
 * projections, which use only their arguments.
 */
#include <ProjLib_OnPlane.hxx>

ProjLib_OnPlane::ProjLib_OnPlane(const Handle(Adaptor3d_HCurve)& C, const gp_Ax3& Pl, const gp_Dir& D)
    : myCurve(C), myPlane(Pl), myDirection(D)
{
  myNbPnt   = 1;
  myNbPnt2d = 0;
}

gp_Pnt ProjLib_OnPlane::ProjectPoint(const gp_Ax3& Pl, const gp_Dir& D, const gp_Pnt& P)
{
  const gp_XYZ& aN = Pl.Direction().XYZ();
  const gp_XYZ& aD = D.XYZ();
  // For the plane z = 0 and D = (0, 0, 1), P = (1, 2, 5) gives aK = -5 and the point (1, 2, 0).
  const Standard_Real aK = (Pl.Location().XYZ() - P.XYZ()).Dot(aN) / aD.Dot(aN);
  return gp_Pnt(P.XYZ() + aK * aD);
}

gp_Vec ProjLib_OnPlane::ProjectVector(const gp_Ax3& Pl, const gp_Dir& D, const gp_Vec& V)
{
  const gp_XYZ& aN = Pl.Direction().XYZ();
  const gp_XYZ& aD = D.XYZ();
  // The plane's location plays no part, since a translation does not change a vector.
  const Standard_Real aK = V.XYZ().Dot(aN) / aD.Dot(aN);
  return gp_Vec(V.XYZ() - aK * aD);
}

Standard_Boolean ProjLib_OnPlane::Value(const Standard_Real U, NCollection_Array1<gp_Pnt2d>&,
                                        NCollection_Array1<gp_Pnt>& P3d) const
{
  P3d(1) = ProjectPoint(myPlane, myDirection, myCurve->Value(U));
  return Standard_True;
}

Standard_Boolean ProjLib_OnPlane::D1(const Standard_Real U, NCollection_Array1<gp_Vec2d>&,
                                     NCollection_Array1<gp_Vec>& V3d) const
{
  gp_Pnt aP;
  gp_Vec aV;
  myCurve->D1(U, aP, aV);
  V3d(1) = ProjectVector(myPlane, myDirection, aV);
  return Standard_True;
}
