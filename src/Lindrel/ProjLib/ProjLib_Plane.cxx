/*
 * Maps lines and conics to the plane's parameters by projecting their location and axis
 * directions, then rebuilding the same kind of curve in 2D. Init stores the plane that the Project
 * methods read, so it has to run before them, as the constructors taking a curve do.
 */
#include <ProjLib_Plane.hxx>

#include <ElSLib.hxx>
#include <gp_Ax22d.hxx>

namespace
{
// The component along the normal is dropped: on the plane z = 0, (1, 2, 5) gives (1, 2).
gp_Pnt2d planePoint(const gp_Ax3& thePos, const gp_Pnt& theP)
{
  Standard_Real aU, aV;
  ElSLib::PlaneParameters(thePos, theP, aU, aV);
  return gp_Pnt2d(aU, aV);
}

// Raises Standard_ConstructionError for a direction normal to the plane.
gp_Dir2d planeDir(const gp_Ax3& thePos, const gp_Dir& theD)
{
  // gp_Dir2d normalizes, so an oblique direction still gives a unit one: (0.6, 0, 0.8) on z = 0
  // becomes (1, 0).
  return gp_Dir2d(theD.Dot(thePos.XDirection()), theD.Dot(thePos.YDirection()));
}

// The X direction is kept and the Y direction only decides the sense, the frame being made
// orthogonal: X = (1, 0) with Y = (0, -1) gives a clockwise frame.
gp_Ax22d planeFrame(const gp_Ax3& thePos, const gp_Ax2& theA)
{
  return gp_Ax22d(planePoint(thePos, theA.Location()), planeDir(thePos, theA.XDirection()),
                  planeDir(thePos, theA.YDirection()));
}
} // namespace

ProjLib_Plane::ProjLib_Plane() = default;

ProjLib_Plane::ProjLib_Plane(const gp_Pln& Pl)
{
  Init(Pl);
}

ProjLib_Plane::ProjLib_Plane(const gp_Pln& Pl, const gp_Lin& L)
{
  Init(Pl);
  Project(L);
}

ProjLib_Plane::ProjLib_Plane(const gp_Pln& Pl, const gp_Circ& C)
{
  Init(Pl);
  Project(C);
}

ProjLib_Plane::ProjLib_Plane(const gp_Pln& Pl, const gp_Elips& E)
{
  Init(Pl);
  Project(E);
}

ProjLib_Plane::ProjLib_Plane(const gp_Pln& Pl, const gp_Parab& P)
{
  Init(Pl);
  Project(P);
}

ProjLib_Plane::ProjLib_Plane(const gp_Pln& Pl, const gp_Hypr& H)
{
  Init(Pl);
  Project(H);
}

void ProjLib_Plane::Init(const gp_Pln& Pl)
{
  reset();
  myPlane = Pl;
}

void ProjLib_Plane::Project(const gp_Lin& L)
{
  const gp_Ax3& aPos = myPlane.Position();
  myType             = GeomAbs_Line;
  myLin              = gp_Lin2d(planePoint(aPos, L.Location()), planeDir(aPos, L.Direction()));
  // Set last, so that a raise in planeDir leaves the flag as it was.
  isDone             = Standard_True;
}

void ProjLib_Plane::Project(const gp_Circ& C)
{
  myType       = GeomAbs_Circle;
  myCirc       = gp_Circ2d(planeFrame(myPlane.Position(), C.Position()), C.Radius());
  myIsPeriodic = Standard_True;
  isDone       = Standard_True;
}

void ProjLib_Plane::Project(const gp_Elips& E)
{
  myType       = GeomAbs_Ellipse;
  myElips      = gp_Elips2d(planeFrame(myPlane.Position(), E.Position()), E.MajorRadius(), E.MinorRadius());
  myIsPeriodic = Standard_True;
  isDone       = Standard_True;
}

void ProjLib_Plane::Project(const gp_Parab& P)
{
  myType  = GeomAbs_Parabola;
  myParab = gp_Parab2d(planeFrame(myPlane.Position(), P.Position()), P.Focal());
  isDone  = Standard_True;
}

void ProjLib_Plane::Project(const gp_Hypr& H)
{
  myType = GeomAbs_Hyperbola;
  myHypr = gp_Hypr2d(planeFrame(myPlane.Position(), H.Position()), H.MajorRadius(), H.MinorRadius());
  isDone = Standard_True;
}
