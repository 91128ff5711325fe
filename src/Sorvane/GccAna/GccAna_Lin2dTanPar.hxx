// Lines through a point or tangent to a qualified circle, parallel to a
// reference line (with its direction).  For an unqualified circle the
// solution with the circle on its right (outside) comes first.
// A NaN or an infinity in a coordinate or a radius leaves the object not
// done.
#ifndef GccAna_Lin2dTanPar_HeaderFile
#define GccAna_Lin2dTanPar_HeaderFile

#include <GccAna_LinCutSolutions.hxx>
#include <GccEnt_QualifiedCirc.hxx>

class GccAna_Lin2dTanPar : public GccAna_LinCutSolutions
{
public:
  Standard_EXPORT GccAna_Lin2dTanPar(const gp_Pnt2d& ThePoint, const gp_Lin2d& Lin1);
  Standard_EXPORT GccAna_Lin2dTanPar(const GccEnt_QualifiedCirc& Qualified1, const gp_Lin2d& Lin1);

  // StdFail_NotDone, then Standard_OutOfRange.
  Standard_EXPORT gp_Lin2d ThisSolution(const Standard_Integer Index) const;
};

#endif
