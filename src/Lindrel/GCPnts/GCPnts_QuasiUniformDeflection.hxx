// Points on a curve whose chords all stay within a deflection of it, found
// by recursive subdivision of the parameter range.  A chord is judged by
// the gap between its middle and the curve point at the middle parameter
// (continuity C0), or, where the tangents allow it, by the sagitta of the
// circular arc whose tangent turns as the curve's does (continuity C1 and
// above).  Lines and two-pole Bezier and B-spline curves give their two
// ends, circles equal angular steps, curves with several C1 intervals are
// sampled piece by piece on their C2 intervals.
//
// A single chord over an S-shaped stretch passes both tests, so Bezier and
// B-spline curves start from degree + 1 chords on every polynomial span,
// and every curve but a conic also tests the quarters of each chord.  Chords shorter in parameter than the
// resolution of Precision::Confusion() are not split further, so a curve
// with a gap still ends.
//
// Parameters increase from the lower end of the range to its upper end;
// the points of a plane curve lie in Z = 0.  These leave the object not
// done with an empty result: a deflection of 0 or less, infinite or NaN; a
// NaN bound of the range; a curve whose poles, weights, knots or frame hold
// a NaN or an infinity (BndLib_FiniteData), or whose evaluation gives NaN;
// a Bezier or B-spline curve whose parameters are too large for the double
// spacing to resolve Precision::Confusion(), or a periodic B-spline whose
// range covers more periods than an int counts; a circle whose angular
// step rounds to 0 or needs more points than an int counts (a deflection
// far below the radius times the double precision).  NbPoints, Parameter
// and Value then raise StdFail_NotDone.  The curve is read during
// Initialize only.
#ifndef GCPnts_QuasiUniformDeflection_HeaderFile
#define GCPnts_QuasiUniformDeflection_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <TColgp_SequenceOfPnt.hxx>

class Adaptor3d_Curve;
class Adaptor2d_Curve2d;

class GCPnts_QuasiUniformDeflection
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT GCPnts_QuasiUniformDeflection();

  Standard_EXPORT GCPnts_QuasiUniformDeflection(Adaptor3d_Curve& C, const Standard_Real Deflection,
                                                const GeomAbs_Shape Continuity);
  Standard_EXPORT GCPnts_QuasiUniformDeflection(Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                                const GeomAbs_Shape Continuity);
  Standard_EXPORT GCPnts_QuasiUniformDeflection(Adaptor3d_Curve& C, const Standard_Real Deflection,
                                                const Standard_Real U1, const Standard_Real U2,
                                                const GeomAbs_Shape Continuity);
  Standard_EXPORT GCPnts_QuasiUniformDeflection(Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                                const Standard_Real U1, const Standard_Real U2,
                                                const GeomAbs_Shape Continuity);

  Standard_EXPORT void Initialize(Adaptor3d_Curve& C, const Standard_Real Deflection,
                                  const GeomAbs_Shape Continuity);
  Standard_EXPORT void Initialize(Adaptor2d_Curve2d& C, const Standard_Real Deflection,
                                  const GeomAbs_Shape Continuity);
  Standard_EXPORT void Initialize(Adaptor3d_Curve& C, const Standard_Real Deflection, const Standard_Real U1,
                                  const Standard_Real U2, const GeomAbs_Shape Continuity);
  Standard_EXPORT void Initialize(Adaptor2d_Curve2d& C, const Standard_Real Deflection, const Standard_Real U1,
                                  const Standard_Real U2, const GeomAbs_Shape Continuity);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  Standard_EXPORT Standard_Integer NbPoints() const;

  Standard_EXPORT Standard_Real Parameter(const Standard_Integer Index) const;

  Standard_EXPORT gp_Pnt Value(const Standard_Integer Index) const;

private:
  template <class TheCurve>
  void perform(const TheCurve& C, const Standard_Real Deflection, const Standard_Real U1, const Standard_Real U2,
               const GeomAbs_Shape Continuity);

  Standard_Boolean       myDone;
  Standard_Real          myDeflection;
  TColStd_SequenceOfReal myParams;
  TColgp_SequenceOfPnt   myPoints;
  GeomAbs_Shape          myContinuity;
};

#endif
