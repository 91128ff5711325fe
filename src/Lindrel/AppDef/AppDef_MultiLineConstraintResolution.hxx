// Corrects the poles of a Bezier multi-curve fitted to the points
// FirstPoint..LastPoint of a multi-line so that it meets exactly the passage
// and tangency conditions that constraint couples place on points of that
// range, moving the poles as little as possible (Uzawa solve of C·X = S
// nearest to the given poles).  Written once over the multi-line type and
// its static line tool.
//
// X holds the pole coordinates curve by curve, coordinate by coordinate,
// pole by pole.  The rows of C are: for each coordinate the passage rows of
// the constrained points (basis values); for each curve and tangency point
// two rows (3D) or one (2D) making the curve's derivative parallel to its
// tangent; for each tangency point one row per pair of neighbouring curves
// making their derivatives the same multiple of their tangents.
//
// Only couples naming a point of FirstPoint..LastPoint count.  A tangency
// or curvature couple on a multi-point without tangents, or with a tangent
// shorter than gp::Resolution(), counts as a passage couple; curvature is not
// imposed (a curvature couple counts as a tangency couple).  The end pole of
// a constrained end keeps its value: the least-squares fit puts it on the
// end point whatever that point's parameter, so the rows of a constrained
// end are written at the curve's end (parameter 0 or 1) and do not move
// with the point's parameter, and the solution meets every row with the end
// pole as it stands.
#ifndef AppDef_MultiLineConstraintResolution_HeaderFile
#define AppDef_MultiLineConstraintResolution_HeaderFile

#include <AppDef_LineReader.hxx>
#include <AppParCurves.hxx>
#include <AppParCurves_HArray1OfConstraintCouple.hxx>
#include <AppParCurves_MultiCurve.hxx>
#include <AppParCurves_MultiPoint.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_Array1OfVec2d.hxx>
#include <gp.hxx>
#include <math_Matrix.hxx>
#include <math_Uzawa.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cmath>

template <class MultiLine, class LineTool>
class AppDef_MultiLineConstraintResolution
{
public:
  DEFINE_STANDARD_ALLOC

  AppDef_MultiLineConstraintResolution(const MultiLine& theLine, AppParCurves_MultiCurve& theCurve,
                                       const Standard_Integer theFirstPoint, const Standard_Integer theLastPoint,
                                       const Handle(AppParCurves_HArray1OfConstraintCouple)& theConstraints,
                                       const math_Matrix& theBasis, const math_Matrix& theBasisDerivatives,
                                       const Standard_Real theTolerance)
      : myDone(Standard_False),
        myConstraintMatrix(1, std::max(NbConstraints(theLine, theFirstPoint, theLastPoint, theConstraints), 1), 1,
                           NbColumns(theLine, theCurve.NbPoles() - 1), 0.0),
        myConstraintDerivative(1, myConstraintMatrix.UpperRow(), 1, myConstraintMatrix.UpperCol(), 0.0),
        myRightHandSide(1, myConstraintMatrix.UpperRow(), 0.0),
        myInverseMatrix(1, myConstraintMatrix.UpperRow(), 1, myConstraintMatrix.UpperRow(), 0.0),
        myDuale(1, myConstraintMatrix.UpperRow(), 0.0),
        myNbPassagePoints(0),
        myNbTangencyPoints(0),
        myNbCurvaturePoints(0),
        myPassagePoints(1, std::max(theLastPoint - theFirstPoint + 1, 1)),
        myTangencyPoints(1, std::max(theLastPoint - theFirstPoint + 1, 1)),
        myCurvaturePoints(1, std::max(theLastPoint - theFirstPoint + 1, 1)),
        myNbP3d(LineTool::NbP3d(theLine)),
        myNbP2d(LineTool::NbP2d(theLine)),
        myNbPoles(theCurve.NbPoles()),
        myRowPoints(1, myConstraintMatrix.UpperRow()),
        myFirstCorrectedPole(1),
        myLastCorrectedPole(theCurve.NbPoles()),
        myFirstPoint(theFirstPoint),
        myLastPoint(theLastPoint)
  {
    myRowPoints.Init(0);
    perform(theLine, theCurve, theFirstPoint, theLastPoint, theConstraints, theBasis, theBasisDerivatives, theTolerance);
  }

  Standard_Boolean   IsDone() const noexcept { return myDone; }
  const math_Matrix& ConstraintMatrix() const noexcept { return myConstraintMatrix; }
  const math_Vector& Duale() const noexcept { return myDuale; }
  const math_Matrix& InverseMatrix() const noexcept { return myInverseMatrix; }

  // The point whose parameter each row of C depends on (0 for the unused row
  // of a resolution without constraints).
  const TColStd_Array1OfInteger& RowPoints() const noexcept { return myRowPoints; }

  // The poles the correction writes: the end pole of a constrained end keeps
  // its value.
  Standard_Integer FirstCorrectedPole() const noexcept { return myFirstCorrectedPole; }
  Standard_Integer LastCorrectedPole() const noexcept { return myLastCorrectedPole; }

  // The derivative of C with respect to the parameters of its rows' points.
  const math_Matrix& ConstraintDerivative(const MultiLine& theLine, const math_Vector& theParameters,
                                          const Standard_Integer theDeg, const math_Matrix& theBasisDerivatives)
  {
    myConstraintDerivative.Init(0.0);
    const Standard_Integer aNbPol = theDeg + 1;
    if (myNbPassagePoints == 0)
      return myConstraintDerivative;
    writePassageBlocks(myConstraintDerivative, theBasisDerivatives, Standard_True);
    math_Vector aE(1, aNbPol);
    auto        aSecond = [&](const Standard_Integer thePoint) -> const math_Vector& {
      if (isFixedEnd(thePoint))
        aE.Init(0.0);
      else
        AppParCurves::SecondDerivativeBernstein(theParameters(thePoint), aE);
      return aE;
    };
    writeTangencyRows(theLine, myConstraintDerivative, aSecond);
    return myConstraintDerivative;
  }

protected:
  Standard_Integer NbConstraints(const MultiLine& theLine, const Standard_Integer theFirstPoint,
                                 const Standard_Integer                                 theLastPoint,
                                 const Handle(AppParCurves_HArray1OfConstraintCouple)& theConstraints) const
  {
    Standard_Integer aP = 0, aT = 0;
    if (!theConstraints.IsNull())
      for (Standard_Integer i = theConstraints->Lower(); i <= theConstraints->Upper(); ++i)
      {
        const Standard_Integer aKind = kindOf(theLine, theFirstPoint, theLastPoint, theConstraints->Value(i));
        aP += aKind >= 1 ? 1 : 0;
        aT += aKind >= 2 ? 1 : 0;
      }
    const Standard_Integer aNbCoord = 3 * LineTool::NbP3d(theLine) + 2 * LineTool::NbP2d(theLine);
    return aNbCoord * aP + (aNbCoord - 1) * aT;
  }

  Standard_Integer NbColumns(const MultiLine& theLine, const Standard_Integer theDeg) const
  {
    return (3 * LineTool::NbP3d(theLine) + 2 * LineTool::NbP2d(theLine)) * (theDeg + 1);
  }

private:
  typedef AppDef_LineReader<MultiLine, LineTool> Reader;

  // The kind a couple is solved with: 0 outside the range, tangency without
  // usable tangents lowered to passage, curvature imposed as tangency.
  Standard_Integer kindOf(const MultiLine& theLine, const Standard_Integer theFirstPoint,
                          const Standard_Integer theLastPoint, const AppParCurves_ConstraintCouple& theCouple) const
  {
    const Standard_Integer p = theCouple.Index();
    if (p < theFirstPoint || p > theLastPoint)
      return 0;
    Standard_Integer aKind = std::min<Standard_Integer>(theCouple.Constraint(), 2);
    if (aKind == 2)
    {
      const Standard_Integer aN3 = LineTool::NbP3d(theLine), aN2 = LineTool::NbP2d(theLine);
      TColgp_Array1OfVec     aV3(1, std::max(aN3, 1));
      TColgp_Array1OfVec2d   aV2(1, std::max(aN2, 1));
      if (!Reader::Vectors(theLine, p, aN3, aN2, aV3, aV2, Standard_False))
        return 1;
      for (Standard_Integer j = 1; j <= aN3; ++j)
        if (aV3(j).Magnitude() < gp::Resolution())
          return 1;
      for (Standard_Integer j = 1; j <= aN2; ++j)
        if (aV2(j).Magnitude() < gp::Resolution())
          return 1;
    }
    return aKind;
  }

  Standard_Integer nbCurves() const noexcept { return myNbP3d + myNbP2d; }
  Standard_Integer dimension(const Standard_Integer theCurve) const noexcept
  {
    return theCurve <= myNbP3d ? 3 : 2;
  }
  // Columns before curve c.
  Standard_Integer offset(const Standard_Integer theCurve) const noexcept
  {
    return myNbPoles * (3 * std::min(theCurve - 1, myNbP3d) + 2 * std::max(theCurve - 1 - myNbP3d, 0));
  }

  // Tangent of curve c at multi-point p as (x, y, z), z = 0 for 2D.
  void tangentOf(const MultiLine& theLine, const Standard_Integer thePoint, const Standard_Integer theCurve,
                 Standard_Real theT[3]) const
  {
    TColgp_Array1OfVec   aV3(1, std::max(myNbP3d, 1));
    TColgp_Array1OfVec2d aV2(1, std::max(myNbP2d, 1));
    Reader::Vectors(theLine, thePoint, myNbP3d, myNbP2d, aV3, aV2, Standard_False);
    theT[2] = 0.0;
    if (theCurve <= myNbP3d)
      aV3(theCurve).Coord(theT[0], theT[1], theT[2]);
    else
      aV2(theCurve - myNbP3d).Coord(theT[0], theT[1]);
  }

  // Axis (0, 1, 2) of the largest component; ties keep the earlier axis.
  static Standard_Integer dominantAxis(const Standard_Real theT[3], const Standard_Integer theDim)
  {
    Standard_Integer m = 0;
    for (Standard_Integer a = 1; a < theDim; ++a)
      if (std::fabs(theT[a]) > std::fabs(theT[m]))
        m = a;
    return m;
  }

  // The points of the rows, in the order the rows are written.
  void writeRowPoints()
  {
    const Standard_Integer aNbCoord = 3 * myNbP3d + 2 * myNbP2d;
    Standard_Integer       aRow     = 0;
    for (Standard_Integer g = 0; g < aNbCoord; ++g)
      for (Standard_Integer i = 1; i <= myNbPassagePoints; ++i)
        myRowPoints(++aRow) = myPassagePoints(i);
    for (Standard_Integer c = 1; c <= nbCurves(); ++c)
      for (Standard_Integer i = 1; i <= myNbTangencyPoints; ++i)
        for (Standard_Integer k = 1; k < dimension(c); ++k)
          myRowPoints(++aRow) = myTangencyPoints(i);
    for (Standard_Integer i = 1; i <= myNbTangencyPoints; ++i)
      for (Standard_Integer c = 1; c < nbCurves(); ++c)
        myRowPoints(++aRow) = myTangencyPoints(i);
  }

  // A constrained end whose end pole the correction leaves alone.
  Standard_Boolean isFixedEnd(const Standard_Integer thePoint) const noexcept
  {
    return (thePoint == myFirstPoint && myFirstCorrectedPole > 1)
        || (thePoint == myLastPoint && myLastCorrectedPole < myNbPoles);
  }

  // Basis value j at a fixed end: the end pole alone.
  Standard_Real endValue(const Standard_Integer thePoint, const Standard_Integer theJ) const noexcept
  {
    return theJ == (thePoint == myFirstPoint && myFirstCorrectedPole > 1 ? 1 : myNbPoles) ? 1.0 : 0.0;
  }

  // Basis derivative j at a fixed end: the degree times the difference of
  // the end pole and its neighbour.
  Standard_Real endDerivative(const Standard_Integer thePoint, const Standard_Integer theJ) const noexcept
  {
    const Standard_Real aDeg = Standard_Real(myNbPoles - 1);
    if (thePoint == myFirstPoint && myFirstCorrectedPole > 1)
      return theJ == 1 ? -aDeg : (theJ == 2 ? aDeg : 0.0);
    return theJ == myNbPoles ? aDeg : (theJ == myNbPoles - 1 ? -aDeg : 0.0);
  }

  // Passage blocks of C (basis values) or, theDerivative, of its derivative;
  // the rows of a fixed end do not depend on the point's parameter.
  void writePassageBlocks(math_Matrix& theM, const math_Matrix& theBasis, const Standard_Boolean theDerivative) const
  {
    const Standard_Integer aNbCoord = 3 * myNbP3d + 2 * myNbP2d;
    for (Standard_Integer g = 0; g < aNbCoord; ++g)
      for (Standard_Integer i = 1; i <= myNbPassagePoints; ++i)
      {
        const Standard_Integer p      = myPassagePoints(i);
        const Standard_Boolean aFixed = isFixedEnd(p);
        for (Standard_Integer j = 1; j <= myNbPoles; ++j)
          theM(g * myNbPassagePoints + i, g * myNbPoles + j) =
            !aFixed ? theBasis(p, j) : (theDerivative ? 0.0 : endValue(p, j));
      }
  }

  // Tangency and coupling rows, with theDer(p) giving the derivatives (first
  // ones for C, second ones for its derivative) of the basis at point p.
  template <class Der>
  void writeTangencyRows(const MultiLine& theLine, math_Matrix& theM, Der theDer) const
  {
    const Standard_Integer aNbCoord = 3 * myNbP3d + 2 * myNbP2d;
    Standard_Integer       aRow     = aNbCoord * myNbPassagePoints;
    Standard_Real          aT[3];
    for (Standard_Integer c = 1; c <= nbCurves(); ++c)
      for (Standard_Integer i = 1; i <= myNbTangencyPoints; ++i)
      {
        const Standard_Integer p = myTangencyPoints(i);
        const math_Vector&     aD = theDer(p);
        tangentOf(theLine, p, c, aT);
        const Standard_Integer aOff = offset(c);
        if (dimension(c) == 3)
        {
          const Standard_Integer m = dominantAxis(aT, 3);
          const Standard_Real    aTm = std::fabs(aT[m]);
          // Axis pairs (a, b) of the two rows of the cross product V × T.
          static const Standard_Integer aPairs[3][2][2] = {{{0, 2}, {0, 1}}, {{1, 2}, {0, 1}}, {{1, 2}, {0, 2}}};
          for (Standard_Integer r = 0; r < 2; ++r)
          {
            const Standard_Integer a = aPairs[m][r][0], b = aPairs[m][r][1];
            ++aRow;
            for (Standard_Integer j = 1; j <= myNbPoles; ++j)
            {
              theM(aRow, aOff + a * myNbPoles + j) = aD(aD.Lower() + j - 1) * aT[b] / aTm;
              theM(aRow, aOff + b * myNbPoles + j) = -aD(aD.Lower() + j - 1) * aT[a] / aTm;
            }
          }
        }
        else
        {
          ++aRow;
          for (Standard_Integer j = 1; j <= myNbPoles; ++j)
          {
            theM(aRow, aOff + j)              = aD(aD.Lower() + j - 1) * aT[1];
            theM(aRow, aOff + myNbPoles + j) = -aD(aD.Lower() + j - 1) * aT[0];
          }
        }
      }
    Standard_Real aTn[3];
    for (Standard_Integer i = 1; i <= myNbTangencyPoints; ++i)
    {
      const Standard_Integer p  = myTangencyPoints(i);
      const math_Vector&     aD = theDer(p);
      for (Standard_Integer c = 1; c < nbCurves(); ++c)
      {
        tangentOf(theLine, p, c, aT);
        tangentOf(theLine, p, c + 1, aTn);
        const Standard_Integer m = dominantAxis(aT, dimension(c)), n = dominantAxis(aTn, dimension(c + 1));
        ++aRow;
        for (Standard_Integer j = 1; j <= myNbPoles; ++j)
        {
          theM(aRow, offset(c) + m * myNbPoles + j)     = aD(aD.Lower() + j - 1) * aTn[n];
          theM(aRow, offset(c + 1) + n * myNbPoles + j) = -aD(aD.Lower() + j - 1) * aT[m];
        }
      }
    }
  }

  void perform(const MultiLine& theLine, AppParCurves_MultiCurve& theCurve, const Standard_Integer theFirstPoint,
               const Standard_Integer theLastPoint, const Handle(AppParCurves_HArray1OfConstraintCouple)& theCouples,
               const math_Matrix& theBasis, const math_Matrix& theBasisDerivatives, const Standard_Real theTolerance)
  {
    Standard_Integer aFirstKind = 0, aLastKind = 0;
    if (!theCouples.IsNull())
      for (Standard_Integer i = theCouples->Lower(); i <= theCouples->Upper(); ++i)
      {
        const AppParCurves_ConstraintCouple& aC = theCouples->Value(i);
        if (aC.Index() == theFirstPoint)
          aFirstKind = aC.Constraint();
        if (aC.Index() == theLastPoint)
          aLastKind = aC.Constraint();
        const Standard_Integer aKind = kindOf(theLine, theFirstPoint, theLastPoint, aC);
        if (aKind >= 1)
          myPassagePoints(++myNbPassagePoints) = aC.Index();
        if (aKind >= 2)
          myTangencyPoints(++myNbTangencyPoints) = aC.Index();
        if (aKind >= 2 && aC.Constraint() == AppParCurves_ConstraintCurvature)
          myCurvaturePoints(++myNbCurvaturePoints) = aC.Index();
      }
    myFirstCorrectedPole = aFirstKind >= 1 ? 2 : 1;
    myLastCorrectedPole  = aLastKind >= 1 ? myNbPoles - 1 : myNbPoles;
    if (myNbPassagePoints == 0)
    {
      myDone = Standard_True;
      return;
    }
    writeRowPoints();
    writePassageBlocks(myConstraintMatrix, theBasis, Standard_False);
    math_Vector aRowD(1, myNbPoles);
    auto        aFirst = [&](const Standard_Integer thePoint) -> const math_Vector& {
      const Standard_Boolean aFixed = isFixedEnd(thePoint);
      for (Standard_Integer j = 1; j <= myNbPoles; ++j)
        aRowD(j) = aFixed ? endDerivative(thePoint, j) : theBasisDerivatives(thePoint, j);
      return aRowD;
    };
    writeTangencyRows(theLine, myConstraintMatrix, aFirst);

    // Right-hand side: the coordinates of the passage points; starting point:
    // the poles as given.
    const Standard_Integer aNbCoord = 3 * myNbP3d + 2 * myNbP2d;
    math_Vector            aX0(1, aNbCoord * myNbPoles);
    TColgp_Array1OfPnt     aP3(1, std::max(myNbP3d, 1));
    TColgp_Array1OfPnt2d   aP2(1, std::max(myNbP2d, 1));
    for (Standard_Integer i = 1; i <= myNbPassagePoints; ++i)
    {
      const Standard_Integer p = myPassagePoints(i);
      Reader::Points(theLine, p, myNbP3d, myNbP2d, aP3, aP2);
      Standard_Integer g = 0;
      for (Standard_Integer c = 1; c <= nbCurves(); ++c)
      {
        Standard_Real aX[3];
        if (c <= myNbP3d)
          aP3(c).Coord(aX[0], aX[1], aX[2]);
        else
          aP2(c - myNbP3d).Coord(aX[0], aX[1]);
        for (Standard_Integer k = 0; k < dimension(c); ++k, ++g)
          myRightHandSide(g * myNbPassagePoints + i) = aX[k];
      }
    }
    for (Standard_Integer c = 1; c <= nbCurves(); ++c)
      for (Standard_Integer j = 1; j <= myNbPoles; ++j)
      {
        Standard_Real aX[3];
        if (c <= myNbP3d)
          theCurve.Value(j).Point(c).Coord(aX[0], aX[1], aX[2]);
        else
          theCurve.Value(j).Point2d(c).Coord(aX[0], aX[1]);
        for (Standard_Integer k = 0; k < dimension(c); ++k)
          aX0(offset(c) + k * myNbPoles + j) = aX[k];
      }

    math_Uzawa aSolver(myConstraintMatrix, myRightHandSide, aX0, theTolerance, 1.0e-6, 500);
    if (!aSolver.IsDone())
      return;
    myInverseMatrix = aSolver.InverseMatrix();
    aSolver.Duale(myDuale);
    const Standard_Integer n = myInverseMatrix.RowNumber();
    for (Standard_Integer i = 1; i <= n; ++i)
      for (Standard_Integer j = i + 1; j <= n; ++j)
        myInverseMatrix(i, j) = myInverseMatrix(j, i);
    myDone = Standard_True;

    const math_Vector& aX = aSolver.Value();
    for (Standard_Integer j = myFirstCorrectedPole; j <= myLastCorrectedPole; ++j)
    {
      AppParCurves_MultiPoint aMP(myNbP3d, myNbP2d);
      for (Standard_Integer c = 1; c <= nbCurves(); ++c)
      {
        const Standard_Integer o = offset(c) + j;
        if (c <= myNbP3d)
          aMP.SetPoint(c, gp_Pnt(aX(o), aX(o + myNbPoles), aX(o + 2 * myNbPoles)));
        else
          aMP.SetPoint2d(c, gp_Pnt2d(aX(o), aX(o + myNbPoles)));
      }
      theCurve.SetValue(j, aMP);
    }
  }

  Standard_Boolean        myDone;
  math_Matrix             myConstraintMatrix;
  math_Matrix             myConstraintDerivative;
  math_Vector             myRightHandSide;
  math_Matrix             myInverseMatrix;
  math_Vector             myDuale;
  Standard_Integer        myNbPassagePoints;
  Standard_Integer        myNbTangencyPoints;
  Standard_Integer        myNbCurvaturePoints;
  TColStd_Array1OfInteger myPassagePoints;
  TColStd_Array1OfInteger myTangencyPoints;
  TColStd_Array1OfInteger myCurvaturePoints;
  Standard_Integer        myNbP3d;
  Standard_Integer        myNbP2d;
  Standard_Integer        myNbPoles;
  TColStd_Array1OfInteger myRowPoints;
  Standard_Integer        myFirstCorrectedPole;
  Standard_Integer        myLastCorrectedPole;
  Standard_Integer        myFirstPoint;
  Standard_Integer        myLastPoint;
};

#endif
