// Bisecting loci of two circles: the curves that hold the centres of the
// circles tangent to both.  The constructor classifies the relative position
// of the circles; each locus (ellipse, hyperbola branch, circle or line) is
// built on request.
// A NaN or an infinity in a coordinate or a radius leaves the object not
// done.
#ifndef GccAna_Circ2dBisec_HeaderFile
#define GccAna_Circ2dBisec_HeaderFile

#include <GccInt_Bisec.hxx>
#include <gp_Circ2d.hxx>

class GccAna_Circ2dBisec
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GccAna_Circ2dBisec(const gp_Circ2d& Circ1, const gp_Circ2d& Circ2);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_EXPORT Standard_Integer NbSolutions() const;
  Standard_EXPORT Handle_GccInt_Bisec ThisSolution(const Standard_Integer Index) const;

private:
  Standard_Boolean WellDone;
  Standard_Integer NbrSol;
  Standard_Integer intersection; // 0 inside, 1 internally tangent, 2 secant, 3 externally tangent, 4 apart
  Standard_Boolean sameradius;
  gp_Circ2d        circle1; // the larger radius
  gp_Circ2d        circle2;
};

#endif
