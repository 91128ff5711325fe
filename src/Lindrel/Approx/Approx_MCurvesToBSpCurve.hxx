// Joins consecutive Bezier multi-curves (the pieces of one approximation)
// into one B-spline multi-curve.
//
// The leading curve (the first 3D curve, else the first 2D curve) is joined
// by the Bezier joiners of the mathematics library (angular tolerance
// 1e-4), which choose the degree (the highest of the pieces), the knots and
// the multiplicities: deg at a junction without tangent continuity, deg - 1
// at a tangent one, where the common pole is dropped.  Every other curve is
// raised to that degree piece by piece and takes its poles in the same
// pattern.
//
// At a junction where the leading curve is tangent-continuous the joiner
// drops the junction pole (multiplicity deg - 1).  That holds for the other
// curves only when they are tangent-continuous there too, in the leading
// curve's ratio of spans: their end leg and start leg over the span lengths
// agree within 1e-4 (relative).  Otherwise the junction keeps multiplicity
// deg and every curve, the leading one included, keeps its junction pole.
//
// The pieces are expected to have the same numbers of 3D and 2D points and
// to meet end to end in every curve.
//
// Perform with an empty sequence raises Standard_OutOfRange; pieces without
// points raise Standard_RangeError ("TCollection_Array1::Create").
#ifndef Approx_MCurvesToBSpCurve_HeaderFile
#define Approx_MCurvesToBSpCurve_HeaderFile

#include <AppParCurves_MultiBSpCurve.hxx>
#include <AppParCurves_SequenceOfMultiCurve.hxx>

class Approx_MCurvesToBSpCurve
{
public:
  DEFINE_STANDARD_ALLOC

  Approx_MCurvesToBSpCurve() {}

  // Empties the list; the last result stays readable.
  void Reset() { myCurves.Clear(); }

  void Append(const AppParCurves_MultiCurve& theMC) { myCurves.Append(theMC); }

  // Joins the appended pieces.
  void Perform() { Perform(myCurves); }

  // Joins theSeq (the appended pieces are neither read nor changed).
  Standard_EXPORT void Perform(const AppParCurves_SequenceOfMultiCurve& theSeq);

  const AppParCurves_MultiBSpCurve& Value() const noexcept { return mySpline; }
  const AppParCurves_MultiBSpCurve& ChangeValue() noexcept { return mySpline; }

private:
  AppParCurves_MultiBSpCurve        mySpline;
  AppParCurves_SequenceOfMultiCurve myCurves;
};

#endif
