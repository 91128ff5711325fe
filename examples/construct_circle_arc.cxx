// Builds the circle through three points and two arcs, one through three points and one
// leaving a point along a tangent, and prints them.
#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeCircle.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>

#include <iomanip>
#include <iostream>

namespace
{
// Runs four constructions in turn and prints what each yields, using small printers that build on
// one another: an arc prints its circle first, then its parameters and three points. The maker
// objects hold either a result or a status, so the status is what gets printed when a construction
// fails.
void printPoint(const char* theName, const gp_Pnt& theP)
{
  std::cout << "  " << theName << " (" << theP.X() << ", " << theP.Y() << ", " << theP.Z() << ")\n";
}

void printCircle(const gp_Circ& theC)
{
  printPoint("centre", theC.Location());
  // The unit direction is wrapped as a point just to reuse the point printer.
  printPoint("normal", gp_Pnt(theC.Axis().Direction().XYZ()));
  std::cout << "  radius " << theC.Radius() << "\n";
}

void printArc(const Handle(Geom_TrimmedCurve) & theArc)
{
  // The downcast gives a null handle for any basis other than a circle, so only circular arcs may
  // be passed in.
  printCircle(Handle(Geom_Circle)::DownCast(theArc->BasisCurve())->Circ());
  std::cout << "  parameters " << theArc->FirstParameter() << " to " << theArc->LastParameter() << "\n";
  printPoint("start", theArc->StartPoint());
  printPoint("middle", theArc->Value(0.5 * (theArc->FirstParameter() + theArc->LastParameter())));
  printPoint("end", theArc->EndPoint());
}
} // namespace

int main()
{
  std::cout << std::fixed << std::setprecision(6);

  // These points lie at distance 3 from (1, 1, 0), so the expected radius is 3.
  const gp_Pnt        aP1(4.0, 1.0, 0.0), aP2(1.0, 4.0, 0.0), aP3(-2.0, 1.0, 0.0);
  const GC_MakeCircle aCircle(aP1, aP2, aP3);
  if (!aCircle.IsDone())
  {
    std::cout << "no circle, status " << aCircle.Status() << "\n";
    return 1;
  }
  std::cout << "circle through (4, 1, 0), (1, 4, 0), (-2, 1, 0):\n";
  printCircle(aCircle.Value()->Circ());

  const GC_MakeArcOfCircle anArc(aP1, aP2, aP3);
  std::cout << "arc through the same points:\n";
  printArc(anArc.Value());

  // Leaving along +Y and ending at (2, 0, 0) gives a half turn of radius 1 about (1, 0, 0),
  // passing through (1, 1, 0).
  const GC_MakeArcOfCircle aTangentArc(gp_Pnt(0.0, 0.0, 0.0), gp_Vec(0.0, 1.0, 0.0), gp_Pnt(2.0, 0.0, 0.0));
  if (!aTangentArc.IsDone())
  {
    std::cout << "no tangent arc, status " << aTangentArc.Status() << "\n";
    return 1;
  }
  std::cout << "arc leaving (0, 0, 0) along +Y to (2, 0, 0):\n";
  printArc(aTangentArc.Value());

  // A failed construction keeps its status and hands out nothing.
  const GC_MakeCircle anAligned(gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(1.0, 0.0, 0.0), gp_Pnt(2.0, 0.0, 0.0));
  std::cout << "circle through three aligned points: status " << anAligned.Status() << "\n";
  return 0;
}
