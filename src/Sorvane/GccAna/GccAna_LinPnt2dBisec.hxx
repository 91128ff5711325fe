// Bisecting locus of a line and a point: the parabola with the point as
// focus and the line as directrix, or the normal through a point on the
// line.
// A NaN or an infinity in a coordinate leaves the object not done.
#ifndef GccAna_LinPnt2dBisec_HeaderFile
#define GccAna_LinPnt2dBisec_HeaderFile

#include <GccInt_Bisec.hxx>

class GccAna_LinPnt2dBisec
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GccAna_LinPnt2dBisec(const gp_Lin2d& Line1, const gp_Pnt2d& Point2);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_EXPORT Handle_GccInt_Bisec ThisSolution() const;

private:
  Standard_Boolean    WellDone;
  Handle_GccInt_Bisec bissol;
};

#endif
