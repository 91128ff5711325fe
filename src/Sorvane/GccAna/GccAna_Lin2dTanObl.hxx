// Lines through a point or tangent to a qualified circle at a given angle to
// a reference line, measured anticlockwise from the reference direction to
// the solution's; the point where each solution cuts the reference line is
// reported too.
// A NaN or an infinity in a coordinate, a radius or the angle leaves the
// object not done.
#ifndef GccAna_Lin2dTanObl_HeaderFile
#define GccAna_Lin2dTanObl_HeaderFile

#include <GccAna_LinCutSolutions.hxx>
#include <GccEnt_QualifiedCirc.hxx>

class GccAna_Lin2dTanObl : public GccAna_LinCutSolutions
{
public:
  Standard_EXPORT GccAna_Lin2dTanObl(const gp_Pnt2d& ThePoint, const gp_Lin2d& TheLine,
                                     const Standard_Real TheAngle);
  Standard_EXPORT GccAna_Lin2dTanObl(const GccEnt_QualifiedCirc& Qualified1, const gp_Lin2d& TheLine,
                                     const Standard_Real TheAngle);

  // StdFail_NotDone, then Standard_OutOfRange.
  Standard_EXPORT gp_Lin2d ThisSolution(const Standard_Integer Index) const;
  using GccAna_LinCutSolutions::Intersection2;
};

#endif
