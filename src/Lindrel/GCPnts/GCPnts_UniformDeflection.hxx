// Points on a curve, over the whole curve or between two parameters, whose
// chords stay within about a deflection of the curve.  Lines and two-pole
// Bezier and B-spline curves get their two ends, circles an equal angular
// step derived from the deflection, other curves the adaptive walk of
// CPnts_UniformDeflection, interval by interval when the curve has breaks
// of class C2.  A point that falls within a third of the last two intervals
// from the end is moved to their middle.
//
// Parameters increase from the lower end of the range to its upper end;
// the points of a plane curve lie in Z = 0.  These leave the object not
// done with an empty result: a deflection of 0 or less, infinite or NaN; a
// NaN bound of the range; a curve whose poles, weights, knots or frame hold
// a NaN or an infinity (BndLib_FiniteData); a Bezier or B-spline curve
// whose parameters are too large for the double spacing to resolve
// Precision::Confusion(), as for GCPnts_QuasiUniformDeflection; a walk
// that cannot go on (CPnts_UniformDeflection); a circle whose
// angular step rounds to 0 or needs more points than an int counts.
// NbPoints, Parameter and Value then raise StdFail_NotDone.
#ifndef GCPnts_UniformDeflection_HeaderFile
#define GCPnts_UniformDeflection_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <TColgp_SequenceOfPnt.hxx>

class Adaptor3d_Curve;
class Adaptor2d_Curve2d;

class GCPnts_UniformDeflection
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GCPnts_UniformDeflection();

  Standard_EXPORT GCPnts_UniformDeflection(Adaptor3d_Curve& C, const Standard_Real Deflection,
                                           const Standard_Boolean CheckChords);
  Standard_EXPORT GCPnts_UniformDeflection(Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                           const Standard_Boolean CheckChords);
  Standard_EXPORT GCPnts_UniformDeflection(Adaptor3d_Curve& C, const Standard_Real Deflection,
                                           const Standard_Real U1, const Standard_Real U2,
                                           const Standard_Boolean CheckChords);
  Standard_EXPORT GCPnts_UniformDeflection(Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                           const Standard_Real U1, const Standard_Real U2,
                                           const Standard_Boolean CheckChords);

  Standard_EXPORT void Initialize(Adaptor3d_Curve& C, const Standard_Real Deflection,
                                  const Standard_Boolean CheckChords);
  Standard_EXPORT void Initialize(Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                  const Standard_Boolean CheckChords);
  Standard_EXPORT void Initialize(Adaptor3d_Curve& C, const Standard_Real Deflection, const Standard_Real U1,
                                  const Standard_Real U2, const Standard_Boolean CheckChords);
  Standard_EXPORT void Initialize(Adaptor2d_Curve2d& C, const Standard_Real Deflection, const Standard_Real U1,
                                  const Standard_Real U2, const Standard_Boolean CheckChords);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_EXPORT Standard_Integer NbPoints() const;

  Standard_EXPORT Standard_Real Parameter(const Standard_Integer Index) const;

  Standard_EXPORT gp_Pnt Value(const Standard_Integer Index) const;

private:
  template <class TheCurve>
  void perform(const TheCurve& C, const Standard_Real Deflection, const Standard_Real U1, const Standard_Real U2,
               const Standard_Boolean CheckChords);

  Standard_Boolean       myDone;
  Standard_Real          myDeflection;
  TColStd_SequenceOfReal myParams;
  TColgp_SequenceOfPnt   myPoints;
};

#endif
