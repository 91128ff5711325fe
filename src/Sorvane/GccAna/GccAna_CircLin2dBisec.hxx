// Bisecting loci of a circle and a line: two parabolas with the circle's
// centre as focus, or the normal through the centre when the circle touches
// the line.  Each locus is built on request.
// A NaN or an infinity in a coordinate or the radius leaves the object not
// done.
#ifndef GccAna_CircLin2dBisec_HeaderFile
#define GccAna_CircLin2dBisec_HeaderFile

#include <GccInt_Bisec.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Lin2d.hxx>

class GccAna_CircLin2dBisec
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GccAna_CircLin2dBisec(const gp_Circ2d& Circle, const gp_Lin2d& Line);

  Standard_Boolean IsDone() const noexcept { return WellDone; }
  Standard_Integer NbSolutions() const noexcept { return NbrSol; }
  Standard_EXPORT Handle_GccInt_Bisec ThisSolution(const Standard_Integer Index) const;

private:
  Standard_Boolean WellDone;
  Standard_Integer NbrSol;
  gp_Circ2d        circle;
  gp_Lin2d         line;
};

#endif
