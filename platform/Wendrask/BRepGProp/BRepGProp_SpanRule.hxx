// The rule of the inner integral of the areas, knot span by knot span:
// the integral of a function as smooth as the area element along a line
// (u moving at a fixed v, or v at a fixed u) over a part of a span, by the
// Gauss rule on as many equal pieces as the span needs.
//
// Each use is checked where it is made: the rule is compared with the
// next finer one on the same range, whose value it takes, and climbs the
// rungs (the rules of 2 to 7 points, then of 7 points on 2, 4, .. 16
// pieces, checked by the Kronrod rule of 15 on the same pieces) until the
// two agree within SpanTol of the integral (or of the range's length
// times the element's mean, where the element vanishes along a line).  A
// span keeps the rung it last needed, where the next line's check starts:
// a smooth span costs a few values, and a feature of the surface on lines
// no other line sees is met where it lies.  A span no rung takes (the
// element vanishing like a root inside or at an end) is left to the
// adaptive rule, whose stopping short of its tolerance is kept (IsShort).
#ifndef BRepGProp_SpanRule_HeaderFile
#define BRepGProp_SpanRule_HeaderFile

#include <BRepGProp_Knots.hxx>
#include <BRepGProp_Quadrature.hxx>

#include <array>
#include <vector>

class BRepGProp_SpanRule
{
public:
  DEFINE_STANDARD_ALLOC

  // The agreement asked of the two rules, relative; the pieces of the
  // finest rung.
  static constexpr double SpanTol  = 1.0e-11;
  static constexpr int    MaxSplit = 16;
  // A part of a span at most this fraction of the loops' box, taken by its
  // middle value: its error a cube of that fraction.
  static constexpr double Sliver = 1.0e-6;

  // Forgets the rungs of the spans: theNbU and theNbV knot lines cut the
  // directions from now on, the loops lie in [theU0, theU1] x [theV0,
  // theV1], where the element's mean is theMean.
  Standard_EXPORT void Prepare(const std::size_t theNbU, const std::size_t theNbV, const double theU0,
                               const double theU1, const double theV0, const double theV1, const double theMean);

  // Whether an adaptive rule on a span stopped short of its tolerance
  // since Prepare.
  bool IsShort() const noexcept { return myShort; }

  // The integral of theF from theA to theB along u (theIsU) or v, span by
  // span between theBreaks, each by its rule (see above): theF is to be as
  // smooth as the element along that line.  Where no Gauss rule takes a
  // span, the adaptive rule to theTol relative, theAbs absolute per unit of
  // length.
  template <class F>
  double Spans(const bool theIsU, const double theA, const double theB, const std::vector<double>& theBreaks,
               const double theTol, const double theAbs, const F& theF)
  {
    double aSum = 0.0;
    BRepGProp_Knots::Walk(std::min(theA, theB), std::max(theA, theB), theBreaks,
                          [&](const std::size_t theK, const double theFrom, const double theTo) {
                            aSum += onSpan(theIsU, theK, theFrom, theTo, theBreaks.size(), theTol, theAbs, theF);
                          });
    return theB < theA ? -aSum : aSum;
  }

private:
  struct Rung
  {
    int  Index = -1;    // to NbRules - 1: that rule once; beyond: the last on 2^(Index - NbRules + 1) pieces
    bool Rough = false; // none of them: the adaptive rule
  };

  // The integral of theF over [theA, theB], within the theK-th span of
  // theNbBreaks knot lines along u (theIsU) or v.
  template <class F>
  double onSpan(const bool theIsU, const std::size_t theK, const double theA, const double theB,
                const std::size_t theNbBreaks, const double theTol, const double theAbs, const F& theF)
  {
    typedef BRepGProp_Quadrature Q;
    std::vector<Rung>& aRungs = myRungs[theIsU ? 0 : 1];
    if (aRungs.size() <= theK)
      aRungs.resize(std::max(theNbBreaks + 1, theK + 1));
    Rung& aRung = aRungs[theK];
    // A sliver (the primitive started a hair off a knot line) takes the
    // middle value.
    if (theB - theA <= Sliver * (myBox[theIsU ? 1 : 3] - myBox[theIsU ? 0 : 2]))
      return (theB - theA) * theF(0.5 * (theA + theB));
    if (!aRung.Rough)
    {
      const double aFloor = SpanTol * myMean * (theB - theA);
      // The finer rule of the last rung tried, the coarser of the next
      // where they are the same rule.
      double aLast   = 0.0;
      bool   hasLast = false;
      for (int r = std::max(0, aRung.Index);; ++r)
      {
        const int aNb     = pieces(r);
        double    aCoarse = 0.0, aFine = 0.0;
        if (r + 1 >= Q::NbRules)
          aFine = Q::KronrodPieces(theA, theB, aNb, theF, aCoarse);
        else
        {
          aCoarse = hasLast ? aLast : Q::GaussPieces(theA, theB, Q::Rule(r), 1, theF);
          aFine   = Q::GaussPieces(theA, theB, Q::Rule(r + 1), 1, theF);
        }
        if (std::abs(aFine - aCoarse) <= SpanTol * std::abs(aFine) + aFloor)
        {
          aRung.Index = r;
          return aFine;
        }
        if (aNb >= MaxSplit)
          break;
        aLast   = aFine;
        hasLast = r + 2 < Q::NbRules;
      }
      aRung.Rough = true;
    }
    // Short where what it left is above what the loops' integrals allow
    // it, relative to the span's part.
    std::array<double, 1> aSum{};
    double                aLeft = 0.0;
    Q::Integrate(theA, theB, [&](const double s) { return std::array<double, 1>{theF(s)}; }, theTol,
                 theAbs * (theB - theA), Q::Depth, aSum, false, aLeft);
    if (aLeft > std::max(Q::LineTol * std::abs(aSum[0]), std::max(1.0, Q::LineTol / theTol) * theAbs * (theB - theA)))
      myShort = true;
    return aSum[0];
  }

  // The pieces of a rung.
  static int pieces(const int theRung)
  {
    return theRung < BRepGProp_Quadrature::NbRules ? 1 : 1 << std::min(theRung - BRepGProp_Quadrature::NbRules + 1, 30);
  }

  std::vector<Rung> myRungs[2];
  double            myBox[4] = {0.0, 0.0, 0.0, 0.0};
  double            myMean   = 0.0;
  bool              myShort  = false;
};

#endif
