// Bisecting loci of a circle and a point: an ellipse when the point is
// inside, the line through the point and the centre when it is on the
// circle, two hyperbola branches when it is outside, and the circle of half
// radius when the point is the centre.
// A NaN or an infinity in a coordinate, the radius or the tolerance leaves
// the object not done.
#ifndef GccAna_CircPnt2dBisec_HeaderFile
#define GccAna_CircPnt2dBisec_HeaderFile

#include <GccInt_Bisec.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Pnt2d.hxx>

class GccAna_CircPnt2dBisec
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GccAna_CircPnt2dBisec(const gp_Circ2d& Circle, const gp_Pnt2d& Point);
  // Tolerance is used only when larger than 1e-10.
  Standard_EXPORT GccAna_CircPnt2dBisec(const gp_Circ2d& Circle, const gp_Pnt2d& Point,
                                        const Standard_Real Tolerance);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Integer NbSolutions() const noexcept { return NbrSol; }
  Standard_EXPORT Handle_GccInt_Bisec ThisSolution(const Standard_Integer Index) const;

private:
  void DefineSolutions();

  Standard_Boolean WellDone;
  Standard_Integer NbrSol;
  gp_Circ2d        circle;
  gp_Pnt2d         point;
  Standard_Integer theposition; // -1 inside, 0 on, 1 outside
  Standard_Real    myTolerance;
};

#endif
