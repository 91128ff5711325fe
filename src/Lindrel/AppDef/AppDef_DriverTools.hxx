// The preparation shared by the Bezier and the B-spline approximation
// drivers, written once over the multi-line type and its static line tool:
// point parameters over a range (chord length, centripetal or uniform), end
// tangents (carried by the multi-line or estimated from the parabola
// through three points), the tangent scales ("lambdas") matching an end
// tangent to the first or last chord, the tangents of a fitted multi-curve
// and the end constraints a multi-line can honour.
//
// The B-spline flavour (theBSpline true) averages the step over the curves,
// gives 0 and 1 to any two-point range and rescales the lambdas to the end
// knot span.  Degenerate data never yields a non-finite value: a zero total
// length gives uniform parameters, a lambda with a zero denominator is 0,
// and a three-point estimate that cannot be solved (coincident neighbours)
// falls back to the chord to the first distinct neighbour over its
// parameter step.
#ifndef AppDef_DriverTools_HeaderFile
#define AppDef_DriverTools_HeaderFile

#include <AppDef_LineReader.hxx>
#include <AppParCurves_Constraint.hxx>
#include <AppParCurves_MultiCurve.hxx>
#include <Approx_ParametrizationType.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_Array1OfVec2d.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>
#include <math_Vector.hxx>

#include <cmath>

template <class MultiLine, class LineTool>
class AppDef_DriverTools
{
public:
  DEFINE_STANDARD_ALLOC

  typedef AppDef_LineReader<MultiLine, LineTool> Reader;

  // Fills theU(theFirst..theLast) from 0 to 1.
  static void Parameters(const MultiLine& theML, const Standard_Integer theFirst, const Standard_Integer theLast,
                         math_Vector& theU, const Approx_ParametrizationType theType,
                         const Standard_Boolean theBSpline)
  {
    if (theBSpline && theLast - theFirst + 1 == 2)
    {
      theU(theFirst) = 0.0;
      theU(theLast)  = 1.0;
      return;
    }
    if (theType != Approx_ChordLength && theType != Approx_Centripetal)
    {
      Uniform(theFirst, theLast, theU);
      return;
    }
    const Standard_Integer aN3 = LineTool::NbP3d(theML), aN2 = LineTool::NbP2d(theML);
    TColgp_Array1OfPnt     aPrev3(1, aN3 > 0 ? aN3 : 1), aCur3(1, aN3 > 0 ? aN3 : 1);
    TColgp_Array1OfPnt2d   aPrev2(1, aN2 > 0 ? aN2 : 1), aCur2(1, aN2 > 0 ? aN2 : 1);
    const Standard_Boolean aAny = aN3 + aN2 > 0;
    theU(theFirst) = 0.0;
    if (aAny)
      Reader::Points(theML, theFirst, aN3, aN2, aPrev3, aPrev2);
    for (Standard_Integer i = theFirst + 1; i <= theLast; ++i)
    {
      Standard_Real d = 0.0;
      if (aAny)
      {
        Reader::Points(theML, i, aN3, aN2, aCur3, aCur2);
        for (Standard_Integer j = 1; j <= aN3; ++j)
          d += aPrev3(j).Distance(aCur3(j));
        for (Standard_Integer j = 1; j <= aN2; ++j)
          d += aPrev2(j).Distance(aCur2(j));
        aPrev3 = aCur3;
        aPrev2 = aCur2;
        if (theBSpline)
          d /= (aN3 + aN2);
      }
      theU(i) = theU(i - 1) + (theType == Approx_ChordLength ? d : std::sqrt(d));
    }
    const Standard_Real aTotal = theU(theLast);
    if (!(aTotal > 0.0) || !std::isfinite(aTotal))
    {
      Uniform(theFirst, theLast, theU);
      return;
    }
    for (Standard_Integer i = theFirst; i <= theLast; ++i)
      theU(i) /= aTotal;
    theU(theLast) = 1.0;
  }

  // Evenly spaced parameters from 0 to 1 (a single point gets 0).
  static void Uniform(const Standard_Integer theFirst, const Standard_Integer theLast, math_Vector& theU)
  {
    if (theLast == theFirst)
    {
      theU(theFirst) = 0.0;
      return;
    }
    const Standard_Real aSpan = static_cast<Standard_Real>(theLast - theFirst);
    for (Standard_Integer i = theFirst; i <= theLast; ++i)
      theU(i) = static_cast<Standard_Real>(i - theFirst) / aSpan;
  }

  // Scale of the end tangent theV (read from its lower bound, first curve
  // only) making it match the end chord over its parameter step; negative
  // when tangent and chord do not point the same way.  At the first end
  // (theFirstEnd) the chord runs from theIndex to theIndex + 1, at the last
  // from theIndex - 1 to theIndex.  With knots the scale is rescaled to the
  // end knot span.  0 when the tangent or the step has zero length.
  static Standard_Real SearchLambda(const MultiLine& theML, const math_Vector& theU,
                                    const TColStd_Array1OfReal* theKnots, const math_Vector& theV,
                                    const Standard_Integer theIndex, const Standard_Boolean theFirstEnd)
  {
    const Standard_Integer aN3 = LineTool::NbP3d(theML), aN2 = LineTool::NbP2d(theML);
    const Standard_Integer iA = theFirstEnd ? theIndex : theIndex - 1;
    const Standard_Integer iB = iA + 1;
    TColgp_Array1OfPnt     aA3(1, aN3 > 0 ? aN3 : 1), aB3(1, aN3 > 0 ? aN3 : 1);
    TColgp_Array1OfPnt2d   aA2(1, aN2 > 0 ? aN2 : 1), aB2(1, aN2 > 0 ? aN2 : 1);
    if (aN3 + aN2 == 0)
      return 0.0;
    Reader::Points(theML, iA, aN3, aN2, aA3, aA2);
    Reader::Points(theML, iB, aN3, aN2, aB3, aB2);
    const Standard_Integer l = theV.Lower();
    Standard_Real          aDLen, aTLen, aDot;
    if (aN3 > 0)
    {
      const gp_Vec aD(aA3(1), aB3(1));
      const gp_Vec aT(theV(l), theV(l + 1), theV(l + 2));
      aDLen = aD.Magnitude();
      aTLen = aT.Magnitude();
      aDot  = aD.Dot(aT);
    }
    else
    {
      const gp_Vec2d aD(aA2(1), aB2(1));
      const gp_Vec2d aT(theV(l), theV(l + 1));
      aDLen = aD.Magnitude();
      aTLen = aT.Magnitude();
      aDot  = aD.Dot(aT);
    }
    const Standard_Real aDen = aTLen * (theU(iB) - theU(iA));
    if (!(aDen != 0.0) || !std::isfinite(aDen))
      return 0.0;
    Standard_Real aLambda = aDLen / aDen;
    if (!(aDot > 0.0))
      aLambda = -aLambda;
    if (theKnots != nullptr)
    {
      const Standard_Integer n      = theKnots->Length();
      const Standard_Real    aRange = (*theKnots)(n) - (*theKnots)(1);
      const Standard_Real    aSpan  = theFirstEnd ? (*theKnots)(2) - (*theKnots)(1) : (*theKnots)(n) - (*theKnots)(n - 1);
      aLambda = aRange != 0.0 ? aLambda * aSpan / aRange : 0.0;
    }
    return aLambda;
  }

  // Tangents of every curve at multi-point theIndex, in the multi-point
  // layout from component 1 of theV: those of the multi-line when it carries
  // them, otherwise the end derivatives of the parabolas through theIndex
  // and the two next (theFirstEnd) or the two previous multi-points.
  template <class LeastSquare>
  static void EndTangents(const MultiLine& theML, const Standard_Integer theIndex, math_Vector& theV,
                          const Standard_Boolean theFirstEnd, const Approx_ParametrizationType theType,
                          const Standard_Boolean theBSpline)
  {
    const Standard_Integer aN3 = LineTool::NbP3d(theML), aN2 = LineTool::NbP2d(theML);
    if (aN3 + aN2 == 0)
      return;
    TColgp_Array1OfVec   aT3(1, aN3 > 0 ? aN3 : 1);
    TColgp_Array1OfVec2d aT2(1, aN2 > 0 ? aN2 : 1);
    if (Reader::Vectors(theML, theIndex, aN3, aN2, aT3, aT2, Standard_False))
    {
      Reader::ToLayout(aN3, aN2, aT3, aT2, theV);
      return;
    }
    const Standard_Integer i0 = theFirstEnd ? theIndex : theIndex - 2;
    math_Vector            aW(i0, i0 + 2);
    Parameters(theML, i0, i0 + 2, aW, theType, theBSpline);
    LeastSquare aLSQ(theML, i0, i0 + 2, AppParCurves_ConstraintPass, AppParCurves_ConstraintPass, aW, 3);
    if (aLSQ.IsDone())
    {
      const AppParCurves_MultiCurve aC = aLSQ.BezierValue();
      CurveTangents(aN3, aN2, aC, theFirstEnd ? 0.0 : 1.0, theV);
      return;
    }
    chordTangents(theML, theIndex, theFirstEnd ? 1 : -1, aW, aN3, aN2, theV);
  }

  // Derivatives of the curves of theC at theU, in the multi-point layout.
  static void CurveTangents(const Standard_Integer theN3, const Standard_Integer theN2,
                            const AppParCurves_MultiCurve& theC, const Standard_Real theU, math_Vector& theV)
  {
    Standard_Integer c = 1;
    for (Standard_Integer k = 1; k <= theN3; ++k, c += 3)
    {
      gp_Pnt aP;
      gp_Vec aD;
      theC.D1(k, theU, aP, aD);
      aD.Coord(theV(c), theV(c + 1), theV(c + 2));
    }
    for (Standard_Integer k = theN3 + 1; k <= theN3 + theN2; ++k, c += 2)
    {
      gp_Pnt2d aP;
      gp_Vec2d aD;
      theC.D1(k, theU, aP, aD);
      aD.Coord(theV(c), theV(c + 1));
    }
  }

  // Lowers the asked end constraints to what the multi-line carries at its
  // first and last multi-points; never raises one.
  static void RealConstraints(const MultiLine& theML, const AppParCurves_Constraint theFirst,
                              const AppParCurves_Constraint theLast, AppParCurves_Constraint& theRealFirst,
                              AppParCurves_Constraint& theRealLast)
  {
    theRealFirst = lowered(theML, LineTool::FirstPoint(theML), theFirst);
    theRealLast  = lowered(theML, LineTool::LastPoint(theML), theLast);
  }

private:
  static AppParCurves_Constraint lowered(const MultiLine& theML, const Standard_Integer theIndex,
                                         const AppParCurves_Constraint theAsked)
  {
    if (theAsked < AppParCurves_ConstraintTangency)
      return theAsked;
    const Standard_Integer aN3 = LineTool::NbP3d(theML), aN2 = LineTool::NbP2d(theML);
    if (aN3 + aN2 == 0)
      return AppParCurves_ConstraintPass;
    TColgp_Array1OfVec   aV3(1, aN3 > 0 ? aN3 : 1);
    TColgp_Array1OfVec2d aV2(1, aN2 > 0 ? aN2 : 1);
    if (!Reader::Vectors(theML, theIndex, aN3, aN2, aV3, aV2, Standard_False))
      return AppParCurves_ConstraintPass;
    if (theAsked == AppParCurves_ConstraintCurvature && Reader::Vectors(theML, theIndex, aN3, aN2, aV3, aV2, Standard_True))
      return AppParCurves_ConstraintCurvature;
    return AppParCurves_ConstraintTangency;
  }

  // Per curve, the chord from multi-point theIndex to its nearest neighbour
  // (in direction theDir) holding a different point, over the parameter
  // step; a zero vector when both neighbours coincide with it.
  static void chordTangents(const MultiLine& theML, const Standard_Integer theIndex, const Standard_Integer theDir,
                            const math_Vector& theW, const Standard_Integer theN3, const Standard_Integer theN2,
                            math_Vector& theV)
  {
    TColgp_Array1OfPnt   aP3[3] = {TColgp_Array1OfPnt(1, theN3 > 0 ? theN3 : 1), TColgp_Array1OfPnt(1, theN3 > 0 ? theN3 : 1),
                                   TColgp_Array1OfPnt(1, theN3 > 0 ? theN3 : 1)};
    TColgp_Array1OfPnt2d aP2[3] = {TColgp_Array1OfPnt2d(1, theN2 > 0 ? theN2 : 1),
                                   TColgp_Array1OfPnt2d(1, theN2 > 0 ? theN2 : 1),
                                   TColgp_Array1OfPnt2d(1, theN2 > 0 ? theN2 : 1)};
    for (Standard_Integer s = 0; s < 3; ++s)
      Reader::Points(theML, theIndex + theDir * s, theN3, theN2, aP3[s], aP2[s]);
    const Standard_Real aStep[3] = {0.0, theDir * (theW(theIndex + theDir) - theW(theIndex)),
                                    theDir * (theW(theIndex + 2 * theDir) - theW(theIndex))};
    Standard_Integer    c        = 1;
    for (Standard_Integer k = 1; k <= theN3; ++k, c += 3)
    {
      gp_Vec           aV(0.0, 0.0, 0.0);
      const Standard_Integer s = aP3[1](k).Distance(aP3[0](k)) > 0.0 ? 1 : 2;
      if (aP3[s](k).Distance(aP3[0](k)) > 0.0 && aStep[s] != 0.0)
        aV = gp_Vec(aP3[0](k), aP3[s](k)) * (theDir / aStep[s]);
      aV.Coord(theV(c), theV(c + 1), theV(c + 2));
    }
    for (Standard_Integer k = 1; k <= theN2; ++k, c += 2)
    {
      gp_Vec2d         aV(0.0, 0.0);
      const Standard_Integer s = aP2[1](k).Distance(aP2[0](k)) > 0.0 ? 1 : 2;
      if (aP2[s](k).Distance(aP2[0](k)) > 0.0 && aStep[s] != 0.0)
        aV = gp_Vec2d(aP2[0](k), aP2[s](k)) * (theDir / aStep[s]);
      aV.Coord(theV(c), theV(c + 1));
    }
  }
};

#endif
