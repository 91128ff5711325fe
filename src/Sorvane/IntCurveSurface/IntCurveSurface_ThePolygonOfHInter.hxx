// A curve sampled into a polygon: points numbered 1 .. N, segment i from
// point i to point i + 1, a bounding box enlarged by 1.5 times the
// deflection over-estimate (the largest distance from a chord to the curve
// point at the chord's middle parameter).  The polygon is never closed.
//
// Sampling is uniform (at least 5 points) or at given parameters; a
// polygon of fewer than 4 points has a zero over-estimate and a box
// enlarged by 1e-10.
#ifndef IntCurveSurface_ThePolygonOfHInter_HeaderFile
#define IntCurveSurface_ThePolygonOfHInter_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Bnd_Box.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <vector>

class IntCurveSurface_ThePolygonOfHInter
{
public:
  DEFINE_STANDARD_ALLOC

  // Uniform over the whole range of C, max(theCount, 5) points.
  Standard_EXPORT IntCurveSurface_ThePolygonOfHInter(const Handle(Adaptor3d_HCurve)& C,
                                                     const Standard_Integer          theCount);

  // Uniform over [theU1, theU2], max(theCount, 5) points.
  Standard_EXPORT IntCurveSurface_ThePolygonOfHInter(const Handle(Adaptor3d_HCurve)& C, const Standard_Real theU1,
                                                     const Standard_Real theU2, const Standard_Integer theCount);

  // At the given parameters (any bounds, no minimum count).
  Standard_EXPORT IntCurveSurface_ThePolygonOfHInter(const Handle(Adaptor3d_HCurve)& C,
                                                     const TColStd_Array1OfReal&     theUParams);

  const Bnd_Box&   Bounding() const noexcept { return TheBnd; }
  Standard_Real    DeflectionOverEstimation() const noexcept { return TheDeflection; }
  Standard_Boolean Closed() const noexcept { return Standard_False; }
  Standard_Integer NbSegments() const noexcept { return NbPntIn - 1; }

  // Point theIndex, then point theIndex + 1 (Standard_OutOfRange outside
  // the points).
  const gp_Pnt& SegmentStart(const Standard_Integer theIndex) const { return ThePnts(theIndex); }
  const gp_Pnt& SegmentEnd(const Standard_Integer theIndex) const { return ThePnts(theIndex + 1); }

  // The box of segment theIndex's points grown by the deflection
  // over-estimate.
  Bnd_Box SegmentBox(const Standard_Integer theIndex) const
  {
    Bnd_Box aBox;
    aBox.Add(SegmentStart(theIndex));
    aBox.Add(SegmentEnd(theIndex));
    aBox.Enlarge(TheDeflection);
    return aBox;
  }

  // Segments THE_RUN (k - 1) + 1 .. THE_RUN k make run k (1 .. NbRuns); the
  // box of a run holds its segments' points grown by the deflection
  // over-estimate, and so the box of each segment grown by it.
  static constexpr Standard_Integer THE_RUN = 16;
  Standard_Integer                  NbRuns() const noexcept { return Standard_Integer(myRunBoxes.size()); }
  const Bnd_Box&                    RunBox(const Standard_Integer theRun) const { return myRunBoxes.at(size_t(theRun - 1)); }

  Standard_Real FirstParameter() const noexcept { return Binf; }
  Standard_Real LastParameter() const noexcept { return Bsup; }

  // The curve parameter at theFraction of segment theIndex (segment N - 1
  // at 1 for the last point); a fraction outside [0, 1] extrapolates along
  // the segment.
  Standard_EXPORT Standard_Real ApproxParamOnCurve(const Standard_Integer theIndex,
                                                   const Standard_Real    theFraction) const;

  // Does nothing.
  void Dump() const {}

private:
  void Init(const Handle(Adaptor3d_HCurve)& C);
  void Init(const Handle(Adaptor3d_HCurve)& C, const TColStd_Array1OfReal& theUParams);
  void computeDeflection(const Handle(Adaptor3d_HCurve)& C);
  void computeRuns();

  Bnd_Box                       TheBnd;
  Standard_Real                 TheDeflection;
  Standard_Integer              NbPntIn;
  TColgp_Array1OfPnt            ThePnts;
  Standard_Real                 Binf;
  Standard_Real                 Bsup;
  Handle(TColStd_HArray1OfReal) myParams;
  std::vector<Bnd_Box>          myRunBoxes;
};

#endif
