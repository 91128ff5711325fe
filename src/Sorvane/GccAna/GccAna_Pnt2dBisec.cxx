/*
 * Stores the line through the midpoint, normal to the vector between the points: (0, 0) and (4, 0)
 * give origin (2, 0) and direction (0, 1).
 */
#include <GccAna_Pnt2dBisec.hxx>

#include <GccAna_Guard.hxx>
#include <GccAna_NoSolution.hxx>
#include <StdFail_NotDone.hxx>

GccAna_Pnt2dBisec::GccAna_Pnt2dBisec(const gp_Pnt2d& Point1, const gp_Pnt2d& Point2)
    : WellDone(Standard_False), HasSol(Standard_False)
{
  if (!GccAna_Guard::Finite(Point1, Point2))
    return;
  // Nearly equal points still give a done object, only without solution; the test also keeps a
  // null vector out of gp_Dir2d.
  if (Point1.Distance(Point2) > 1.0e-10)
  {
    const gp_XY D = Point2.XY() - Point1.XY();
    linsol        = gp_Lin2d(gp_Pnt2d((Point1.XY() + Point2.XY()) * 0.5), gp_Dir2d(-D.Y(), D.X()));
    HasSol        = Standard_True;
  }
  WellDone = Standard_True;
}

gp_Lin2d GccAna_Pnt2dBisec::ThisSolution() const
{
  if (!WellDone)
    StdFail_NotDone::Raise("");
  if (!HasSol)
    GccAna_NoSolution::Raise("");
  return linsol;
}
