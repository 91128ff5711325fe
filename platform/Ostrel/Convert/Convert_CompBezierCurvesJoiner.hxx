// Joins Bezier curves, given one after the other, into one B-spline; the
// common code of the 3D and the 2D joiners (Pnt: gp_Pnt or gp_Pnt2d, Dim its
// number of coordinates).
//
// Perform raises every piece to the highest degree deg and puts one knot at
// each junction: multiplicity deg + 1 at the two ends, deg at a junction
// whose end tangents are not parallel, deg - 1 at a junction where the last
// leg of a piece and the first leg of the next point the same way within the
// angular tolerance (deg >= 2).  There the common end pole is dropped, and
// the spans have lengths in the ratio of the two legs, which makes the curve
// C1.  Knots start at 0; the first span and every span after a junction that
// is not tangent have length 1.  Pieces are expected to meet end to end; the
// end pole of the earlier piece is kept at a junction of multiplicity deg.
// Before Perform (or without pieces) the counts are 0.
#ifndef Convert_CompBezierCurvesJoiner_HeaderFile
#define Convert_CompBezierCurvesJoiner_HeaderFile

#include <Standard_ConstructionError.hxx>
#include <Standard_DimensionError.hxx>
#include <TCollection_Array1.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <cmath>
#include <vector>

template <class Pnt, int Dim>
class Convert_CompBezierCurvesJoiner
{
public:
  DEFINE_STANDARD_ALLOC

  typedef TCollection_Array1<Pnt> ArrayOfPnt;

  explicit Convert_CompBezierCurvesJoiner(const Standard_Real theAngularTolerance = 1.0e-4)
      : myAngularTolerance(theAngularTolerance), myDegree(0)
  {
  }

  // Appends a piece (its poles in order; at least two, else
  // Standard_ConstructionError).
  void AddCurve(const ArrayOfPnt& thePoles)
  {
    if (thePoles.Length() < 2)
      Standard_ConstructionError::Raise("Convert_CompBezierCurvesToBSplineCurve::AddCurve");
    std::vector<double> aPiece;
    for (int i = thePoles.Lower(); i <= thePoles.Upper(); ++i)
      for (int d = 1; d <= Dim; ++d)
        aPiece.push_back(thePoles(i).Coord(d));
    myPieces.push_back(aPiece);
  }

  void Perform()
  {
    myPoles.clear();
    myKnots.clear();
    myMults.clear();
    myDegree = 0;
    if (myPieces.empty())
      return;
    int aDeg = 0;
    for (const std::vector<double>& aPiece : myPieces)
    {
      const int aPieceDeg = static_cast<int>(aPiece.size()) / Dim - 1;
      aDeg                = aPieceDeg > aDeg ? aPieceDeg : aDeg;
    }
    // Raise every piece to aDeg.
    std::vector<std::vector<double>> aRaised;
    for (const std::vector<double>& aPiece : myPieces)
    {
      const int           aPieceDeg = static_cast<int>(aPiece.size()) / Dim - 1;
      std::vector<double> aP(aPiece);
      aP.resize(static_cast<size_t>(aDeg + 1) * Dim);
      for (int n = aPieceDeg; n < aDeg; ++n)
      {
        for (int d = 0; d < Dim; ++d)
          aP[static_cast<size_t>(n + 1) * Dim + d] = aP[static_cast<size_t>(n) * Dim + d];
        for (int i = n; i >= 1; --i)
        {
          const double aR = static_cast<double>(i) / (n + 1);
          for (int d = 0; d < Dim; ++d)
            aP[static_cast<size_t>(i) * Dim + d] =
              aR * aP[static_cast<size_t>(i - 1) * Dim + d] + (1.0 - aR) * aP[static_cast<size_t>(i) * Dim + d];
        }
      }
      aRaised.push_back(aP);
    }

    myDegree = aDeg;
    myPoles  = aRaised.front();
    myKnots.push_back(0.0);
    myMults.push_back(aDeg + 1);
    double aSpan = 1.0;
    for (size_t k = 1; k < aRaised.size(); ++k)
    {
      const std::vector<double>& aPrev = aRaised[k - 1];
      const std::vector<double>& aNext = aRaised[k];
      double                     aL1[Dim], aL2[Dim];
      for (int d = 0; d < Dim; ++d)
      {
        aL1[d] = aPrev[static_cast<size_t>(aDeg) * Dim + d] - aPrev[static_cast<size_t>(aDeg - 1) * Dim + d];
        aL2[d] = aNext[static_cast<size_t>(Dim) + d] - aNext[static_cast<size_t>(d)];
      }
      const double aLen1 = norm(aL1), aLen2 = norm(aL2);
      const bool   isTangent =
        aDeg >= 2 && aLen1 > 1.0e-300 && aLen2 > 1.0e-300 && angle(aL1, aL2) <= myAngularTolerance;
      myKnots.push_back(myKnots.back() + aSpan);
      if (isTangent)
      {
        myMults.push_back(aDeg - 1);
        myPoles.resize(myPoles.size() - Dim);
        aSpan *= aLen2 / aLen1;
      }
      else
      {
        myMults.push_back(aDeg);
        aSpan = 1.0;
      }
      myPoles.insert(myPoles.end(), aNext.begin() + Dim, aNext.end());
    }
    myKnots.push_back(myKnots.back() + aSpan);
    myMults.push_back(aDeg + 1);
  }

  Standard_Integer NbPoles() const noexcept { return static_cast<Standard_Integer>(myPoles.size()) / Dim; }
  Standard_Integer NbKnots() const noexcept { return static_cast<Standard_Integer>(myKnots.size()); }
  Standard_Integer Degree() const noexcept { return myDegree; }

  // From the lower bounds; arrays shorter than NbPoles / NbKnots raise
  // Standard_DimensionError.
  void Poles(ArrayOfPnt& thePoles) const
  {
    if (thePoles.Length() < NbPoles())
      Standard_DimensionError::Raise("Convert_CompBezierCurvesToBSplineCurve::Poles");
    for (int i = 0; i < NbPoles(); ++i)
      for (int d = 0; d < Dim; ++d)
        thePoles(thePoles.Lower() + i).SetCoord(d + 1, myPoles[static_cast<size_t>(i) * Dim + d]);
  }

  void KnotsAndMults(TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults) const
  {
    if (theKnots.Length() < NbKnots() || theMults.Length() < NbKnots())
      Standard_DimensionError::Raise("Convert_CompBezierCurvesToBSplineCurve::KnotsAndMults");
    for (int i = 0; i < NbKnots(); ++i)
    {
      theKnots(theKnots.Lower() + i) = myKnots[static_cast<size_t>(i)];
      theMults(theMults.Lower() + i) = myMults[static_cast<size_t>(i)];
    }
  }

private:
  static double norm(const double* theV)
  {
    double aSq = 0.0;
    for (int d = 0; d < Dim; ++d)
      aSq += theV[d] * theV[d];
    return std::sqrt(aSq);
  }

  // Angle in [0, pi] between two non-null vectors.
  static double angle(const double* theA, const double* theB)
  {
    double aDot = 0.0;
    for (int d = 0; d < Dim; ++d)
      aDot += theA[d] * theB[d];
    // |a x b|^2 = |a|^2 |b|^2 - (a.b)^2, computed by components.
    double aCross = 0.0;
    for (int i = 0; i < Dim; ++i)
      for (int j = i + 1; j < Dim; ++j)
      {
        const double aC = theA[i] * theB[j] - theA[j] * theB[i];
        aCross += aC * aC;
      }
    return std::atan2(std::sqrt(aCross), aDot);
  }

  Standard_Real                    myAngularTolerance;
  Standard_Integer                 myDegree;
  std::vector<std::vector<double>> myPieces;
  std::vector<double>              myPoles;
  std::vector<double>              myKnots;
  std::vector<int>                 myMults;
};

#endif
