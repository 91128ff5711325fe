// Refines a section point of two curve polygons (a segment and a position
// on it for each polygon) into a common point of the two curves, by a
// bounded Newton solve of C1(u) = C2(v).  The first search box spans the
// section point's segment and one segment on each side; when it holds no
// root, the box is widened on one curve at a time, a segment at a time and
// then by jumps, up to the ends of the polygons.
//
// A root counts only when the two curve points are within TolConf.  The
// error flag describes the last refinement: it is set when that refinement
// ended without a root and one of its solves did not converge.  One refiner
// may serve many section points; it holds the curves by reference.
#ifndef Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter_HeaderFile
#define Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter_HeaderFile

#include <Geom2dInt_TheDistBetweenPCurvesOfTheIntPCurvePCurveOfGInter.hxx>
#include <math_FunctionSetRoot.hxx>
#include <math_Vector.hxx>

#include <optional>

class Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter;

class Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter(const Adaptor2d_Curve2d& C1,
                                                                               const Adaptor2d_Curve2d& C2,
                                                                               const Standard_Real      Tol);

  // Refines the section point at position ParamOnSeg1 of segment NumSegOn1
  // of Poly1 and ParamOnSeg2 of NumSegOn2 of Poly2.  A segment number of 0
  // or less, or the start of the last segment, is brought back onto the
  // polygon and written back.
  Standard_EXPORT void Perform(const Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter& Poly1,
                               const Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter& Poly2,
                               Standard_Integer& NumSegOn1, Standard_Integer& NumSegOn2,
                               Standard_Real& ParamOnSeg1, Standard_Real& ParamOnSeg2);

  // One solve from (Uo, Vo) within [UInf, USup] x [VInf, VSup].
  Standard_EXPORT void Perform(const Standard_Real Uo, const Standard_Real Vo, const Standard_Real UInf,
                               const Standard_Real VInf, const Standard_Real USup, const Standard_Real VSup);

  // Newton steps alone from (Uo, Vo) within [UInf, USup] x [VInf, VSup]: a
  // root when they settle inside at an angle and within the tolerance, else
  // no root (and no error), without the bounded solver.
  Standard_EXPORT void PerformNewton(const Standard_Real Uo, const Standard_Real Vo, const Standard_Real UInf,
                                     const Standard_Real VInf, const Standard_Real USup, const Standard_Real VSup);

  Standard_Integer NbRoots() const noexcept { return nbroots; }

  // The last converged solution (read whatever the root count).
  void Roots(Standard_Real& U, Standard_Real& V) const
  {
    U = Root(1);
    V = Root(2);
  }

  Standard_Boolean AnErrorOccurred() const noexcept { return anErrorOccurred; }

private:
  // One solve with the current start and bounds.
  void MathPerform();

  // Plain Newton steps from the start, for the usual section point of two
  // curves crossing at an angle: true with the root when they settle inside
  // the bounds within the tolerance; false as soon as a step leaves the
  // bounds, the curves run parallel there or the steps do not settle, so
  // that the bounded solver takes over.
  Standard_Boolean newtonInBox();
  // Clears the error flags and sets the start point and the box.
  void start(const Standard_Real Uo, const Standard_Real Vo, const Standard_Real UInf, const Standard_Real VInf,
             const Standard_Real USup, const Standard_Real VSup);

  // Widens the box of variable theVar (1 on curve 1, 2 on curve 2) about
  // segment theSeg of thePoly until a root is found or both polygon ends
  // are reached; the other variable keeps its bounds.
  void Widen(const Geom2dInt_ThePolygon2dOfTheIntPCurvePCurveOfGInter& thePoly, const Standard_Integer theVar,
             const Standard_Integer theSeg);

  Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter(
      const Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter&)            = delete;
  Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter& operator=(
      const Geom2dInt_ExactIntersectionPointOfTheIntPCurvePCurveOfGInter&)            = delete;

  const Adaptor2d_Curve2d*                                    myC1;
  const Adaptor2d_Curve2d*                                    myC2;
  Standard_Integer                                            nbroots;
  Standard_Real                                               myTol;
  Geom2dInt_TheDistBetweenPCurvesOfTheIntPCurvePCurveOfGInter FctDist;
  math_Vector                                                 ToleranceVector;
  math_Vector                                                 BInfVector;
  math_Vector                                                 BSupVector;
  math_Vector                                                 StartingPoint;
  math_Vector                                                 Root;
  math_Vector                                                 myResidual;
  // The bounded solver, made at its first use: most section points settle
  // by Newton's steps alone.
  std::optional<math_FunctionSetRoot>                         mySolver;
  Standard_Boolean                                            anErrorOccurred;
  Standard_Boolean                                            aSolveFailed;
};

#endif
