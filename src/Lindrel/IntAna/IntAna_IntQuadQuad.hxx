// Intersection of a cylinder or a cone with any implicit quadric, as pieces
// of IntAna_Curve.  On the cylinder or cone the quadric's equation becomes
// A(theta) v^2 + B(theta) v + C(theta) = 0; the curve exists where the
// discriminant is non-negative, and each angular interval where it is gives
// one two-branch curve or a pair of one-branch curves.  Cone pieces also end
// where A vanishes (the followed root runs to infinity there: that end is
// marked open) and are linked end to end.
//
// Not done when the computation cannot describe the intersection: a
// cylinder whose axis lies parallel to a quadric's rulings in the z^2 term
// (|Qzz| < 1e-8), a failed or rejected trigonometric solve, a cone that lies
// in the quadric, a degenerate cone interval, or more pieces than the table
// holds.
#ifndef IntAna_IntQuadQuad_HeaderFile
#define IntAna_IntQuadQuad_HeaderFile

#include <IntAna_Curve.hxx>
#include <Standard_DefineAlloc.hxx>
#include <gp_Pnt.hxx>

class IntAna_Quadric;
class gp_Cone;
class gp_Cylinder;

class IntAna_IntQuadQuad
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IntAna_IntQuadQuad();
  Standard_EXPORT IntAna_IntQuadQuad(const gp_Cylinder& C, const IntAna_Quadric& Q, const Standard_Real Tol);
  Standard_EXPORT IntAna_IntQuadQuad(const gp_Cone& C, const IntAna_Quadric& Q, const Standard_Real Tol);

  // Tol is accepted and takes no part in the computation.
  Standard_EXPORT void Perform(const gp_Cylinder& C, const IntAna_Quadric& Q, const Standard_Real Tol);
  Standard_EXPORT void Perform(const gp_Cone& C, const IntAna_Quadric& Q, const Standard_Real Tol);

  Standard_Boolean IsDone() const noexcept { return done; }
  Standard_Boolean IsIdentical() const noexcept { return identical; }

  Standard_EXPORT Standard_Integer    NbCurves() const;
  Standard_EXPORT const IntAna_Curve& Curve(const Standard_Integer N) const;
  Standard_EXPORT Standard_Integer    NbPoints() const;
  Standard_EXPORT const gp_Pnt&       Point(const Standard_Integer N) const;

  // Writes that the operation is not implemented; U1 and U2 are unchanged.
  Standard_EXPORT void Parameters(const Standard_Integer N, Standard_Real& U1, Standard_Real& U2) const;

  Standard_EXPORT Standard_Boolean HasNextCurve(const Standard_Integer N) const;
  Standard_EXPORT Standard_Integer NextCurve(const Standard_Integer N, Standard_Boolean& Opposite) const;
  Standard_EXPORT Standard_Boolean HasPreviousCurve(const Standard_Integer N) const;
  Standard_EXPORT Standard_Integer PreviousCurve(const Standard_Integer N, Standard_Boolean& Opposite) const;

protected:
  // Links the curves that join end to end (cone results).
  Standard_EXPORT void InternalSetNextAndPrevious();

private:
  void reset();
  void checkResult() const;

  enum
  {
    THE_MAX_CURVES = 12
  };

  Standard_Boolean done;
  Standard_Boolean identical;
  IntAna_Curve     TheCurve[THE_MAX_CURVES];
  Standard_Integer previousCurve[THE_MAX_CURVES];
  Standard_Integer nextCurve[THE_MAX_CURVES];
  Standard_Integer NbCurve;
  Standard_Integer Nbpoints;
  gp_Pnt           Thepoints[2];
  Standard_Integer myNbMaxCurves;
  Standard_Real    myEpsilon;
  Standard_Real    myEpsilonCoeffPolyNull;
};

#endif
