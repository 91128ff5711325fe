// Bisecting line of two points: the perpendicular bisector, directed as the
// vector from the first point to the second turned a quarter turn
// anticlockwise.  Points closer than 1e-10 have none.
// A NaN or an infinity in a coordinate leaves the object not done.
#ifndef GccAna_Pnt2dBisec_HeaderFile
#define GccAna_Pnt2dBisec_HeaderFile

#include <gp_Lin2d.hxx>

class GccAna_Pnt2dBisec
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GccAna_Pnt2dBisec(const gp_Pnt2d& Point1, const gp_Pnt2d& Point2);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Boolean HasSolution() const noexcept { return HasSol; }
  // Raises StdFail_NotDone when not done, GccAna_NoSolution without solution.
  Standard_EXPORT gp_Lin2d ThisSolution() const;

private:
  Standard_Boolean WellDone;
  Standard_Boolean HasSol;
  gp_Lin2d         linsol;
};

#endif
