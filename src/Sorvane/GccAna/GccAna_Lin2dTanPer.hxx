// Lines through a point or tangent to a qualified circle, perpendicular to
// a reference line or to a reference circle (through its centre); the point
// where each solution cuts that reference is reported too.  The recorded
// qualifier is 4 for a point, and enclosing or outside by the side on which
// a solution has the circle.  A qualifier other than 0 to 3 on the circle is
// taken as unqualified; enclosed raises GccEnt_BadQualifier.
// A NaN or an infinity in a coordinate or a radius leaves the object not
// done.
#ifndef GccAna_Lin2dTanPer_HeaderFile
#define GccAna_Lin2dTanPer_HeaderFile

#include <GccAna_LinCutSolutions.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <gp_Circ2d.hxx>

class GccAna_Lin2dTanPer : public GccAna_LinCutSolutions
{
public:
  Standard_EXPORT GccAna_Lin2dTanPer(const gp_Pnt2d& ThePnt, const gp_Lin2d& TheLin);
  Standard_EXPORT GccAna_Lin2dTanPer(const gp_Pnt2d& ThePnt, const gp_Circ2d& TheCircle);
  Standard_EXPORT GccAna_Lin2dTanPer(const GccEnt_QualifiedCirc& Qualified1, const gp_Lin2d& TheLin);
  Standard_EXPORT GccAna_Lin2dTanPer(const GccEnt_QualifiedCirc& Qualified1, const gp_Circ2d& TheCircle);

  // StdFail_NotDone, then Standard_RangeError.
  Standard_EXPORT gp_Lin2d ThisSolution(const Standard_Integer Index) const;
  using GccAna_LinCutSolutions::Intersection2;

private:
  // The tangent lines of direction n at O + R e and O - R e, the circle on
  // the left of the first and on the right of the second, as Q asks.
  template <class Reference>
  void tangents(const GccEnt_QualifiedCirc& Qualified1, const gp_Dir2d& e, const Reference& Ref);
};

#endif
