#include <BRepGProp_SplineCells.hxx>

#include <BSplSLib_PatchKernel.hxx>

template <int P, int Q, bool Rat>
void BRepGProp_SplineCells::rules(const double* theF, const double* theS, const bool isV, C::Sums& theSums)
{
  constexpr int D = Rat ? 4 : 3;
  const int     p = P >= 0 ? P : myNet.Dirs[isV ? 1 : 0].Degree, q = Q >= 0 ? Q : myNet.Dirs[isV ? 0 : 1].Degree;
  const int     aFF = static_cast<int>(theF[0]), aFS = static_cast<int>(theS[0]);
  // The patch's poles (homogeneous where rational), row i along the
  // first side: those of the last cell where it lies on the same patch
  // (the parts of a cell follow it).
  const int aKey[3] = {aFF, aFS, isV ? 1 : 0};
  if (!std::equal(aKey, aKey + 3, myPatchKey))
  {
    std::copy(aKey, aKey + 3, myPatchKey);
    for (int i = 0; i <= p; ++i)
      for (int j = 0; j <= q; ++j)
      {
        double aH[4];
        if (isV)
          myNet.Homogeneous(aFS + j, aFF + i, aH);
        else
          myNet.Homogeneous(aFF + i, aFS + j, aH);
        std::copy(aH, aH + D, &myPatch[static_cast<std::size_t>((i * (q + 1) + j) * D)]);
      }
  }
  constexpr int aRoom = (Q >= 0 ? Q + 1 : BSplCLib_SpanBasis::MaxDegree + 1) * D;
  double        aRow[aRoom], aRowD[aRoom];
  const int     aRun = (q + 1) * D;
  const double* aNet = myPatch.data();
  // The sums by the rules of the first side and the second; the rule of
  // 4 points along u and 3 along v is left out.
  double aSums[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
  // The middle's normal, and whether a node's and a corner's turn over
  // from it (one of no size, at a collapsed corner, its direction
  // rounding alone, tells nothing).
  double     aMiddle[3] = {0.0, 0.0, 0.0}, aMiddleSize = 0.0;
  bool       isSeen = false;
  unsigned   aTurned = 0; // the corners turned over, a bit each (u end, then v end)
  // A middle of a side u = U0 or U1 turned over, of a side v = V0 or V1.
  bool aMiddleTurned[2] = {false, false};
  const auto isTurned = [&aMiddle, &aMiddleSize](const double* theNormal, const double theSize) {
    return theNormal[0] * aMiddle[0] + theNormal[1] * aMiddle[1] + theNormal[2] * aMiddle[2] < 0.0
        && theSize > 1.0e-6 * aMiddleSize;
  };
  for (int a = 0; a < (theSums.Corners ? C::SideNodes : C::NbNodes); ++a)
  {
    const double* aBF = theF + 2 + 2 * a * (p + 1);
    const double* aDF = aBF + p + 1;
    BSPLCLIB_UNROLL
    for (int k = 0; k < aRun; ++k)
    {
      aRow[k]  = aBF[0] * aNet[k];
      aRowD[k] = aDF[0] * aNet[k];
    }
    BSPLCLIB_UNROLL
    for (int i = 1; i <= p; ++i)
    {
      const double* aH = aNet + i * aRun;
      BSPLCLIB_UNROLL
      for (int k = 0; k < aRun; ++k)
      {
        aRow[k] += aBF[i] * aH[k];
        aRowD[k] += aDF[i] * aH[k];
      }
    }
    // At a node of the first side, the nodes of the second that the
    // sums need (all of them where its rule is that of 3 points along
    // u, or of 4 along v); at an end, the ends.
    const int  aRule = a < C::NbNodes ? C::RuleOf(a) : -1;
    const bool isAll = aRule == (isV ? 1 : 0);
    const int  aB0   = aRule < 0 ? C::NbNodes : (isAll || aRule == 0 ? 0 : 3);
    const int  aB1   = aRule < 0 ? C::SideNodes : (isAll || aRule == 1 ? C::NbNodes : 3);
    // With the corners, the middles of the sides: of the second's ends
    // in the middle row, of the first's at its ends.
    int aNodes[C::SideNodes + 2], aNbNodes = 0;
    for (int b = aB0; b < aB1; ++b)
      aNodes[aNbNodes++] = b;
    if (aRule < 0)
      aNodes[aNbNodes++] = 0;
    else if (a == 0 && theSums.Corners)
    {
      aNodes[aNbNodes++] = C::NbNodes;
      aNodes[aNbNodes++] = C::NbNodes + 1;
    }
    double aSum[2] = {0.0, 0.0};
    // Two nodes at a time, each lane one (the last of an odd count
    // twice).
    for (int m = 0; m < aNbNodes; m += 2)
    {
      typedef BSplSLib_PatchKernel::Pair Pair;
      const int     aB[2] = {aNodes[m], aNodes[std::min(m + 1, aNbNodes - 1)]};
      const double* aBS0  = theS + 2 + 2 * aB[0] * (q + 1);
      const double* aBS1  = theS + 2 + 2 * aB[1] * (q + 1);
      Pair          anA[D], aSF[D], aSS[D];
      for (int c = 0; c < D; ++c)
        anA[c] = aSF[c] = aSS[c] = Pair::All(0.0);
      BSPLCLIB_UNROLL
      for (int j = 0; j <= q; ++j)
      {
        const Pair aV = Pair::Of(aBS0[j], aBS1[j]), aDV = Pair::Of(aBS0[q + 1 + j], aBS1[q + 1 + j]);
        BSPLCLIB_UNROLL
        for (int c = 0; c < D; ++c)
        {
          const Pair r = Pair::All(aRow[j * D + c]);
          if (Rat)
            anA[c] = anA[c] + aV * r;
          aSF[c] = aSF[c] + aV * Pair::All(aRowD[j * D + c]);
          aSS[c] = aSS[c] + aDV * r;
        }
      }
      if (Rat)
      {
        // S = A / w: S' = (A' - S w') / w along either side.
        const Pair aW = anA[D - 1];
        for (int c = 0; c < 3; ++c)
        {
          const Pair aS = anA[c] / aW;
          aSF[c]        = (aSF[c] - aS * aSF[D - 1]) / aW;
          aSS[c]        = (aSS[c] - aS * aSS[D - 1]) / aW;
        }
      }
      // The normals, the same way round over the cell (their sign when
      // the sides are swapped is that of all of them).
      const Pair aN[3]   = {aSF[1] * aSS[2] - aSF[2] * aSS[1], aSF[2] * aSS[0] - aSF[0] * aSS[2],
                            aSF[0] * aSS[1] - aSF[1] * aSS[0]};
      const Pair aSquare = aN[0] * aN[0] + aN[1] * aN[1] + aN[2] * aN[2];
      for (int k = 0; k < (aB[1] != aB[0] ? 2 : 1); ++k)
      {
        const int    n          = aB[k];
        const double aNormal[3] = {k == 0 ? aN[0].Lo() : aN[0].Hi(), k == 0 ? aN[1].Lo() : aN[1].Hi(),
                                   k == 0 ? aN[2].Lo() : aN[2].Hi()};
        const double aSize      = std::sqrt(k == 0 ? aSquare.Lo() : aSquare.Hi());
        if (aRule < 0 && n == 0)
          aMiddleTurned[isV ? 1 : 0] = aMiddleTurned[isV ? 1 : 0] || isTurned(aNormal, aSize);
        else if (n >= C::NbNodes && aRule >= 0)
          aMiddleTurned[isV ? 0 : 1] = aMiddleTurned[isV ? 0 : 1] || isTurned(aNormal, aSize);
        else if (aRule < 0)
        {
          // Corner (i, j) of the ends of u and v, whichever side went
          // first.
          const int aI = isV ? n - C::NbNodes : a - C::NbNodes;
          const int aJ = isV ? a - C::NbNodes : n - C::NbNodes;
          if (isTurned(aNormal, aSize))
            aTurned |= 1u << (2 * aI + aJ);
        }
        else
        {
          if (a == 0 && n == 0)
          {
            std::copy(aNormal, aNormal + 3, aMiddle);
            aMiddleSize = aSize;
          }
          else
            isSeen = isSeen || isTurned(aNormal, aSize);
          aSum[C::RuleOf(n)] += C::W[n] * aSize;
        }
      }
    }
    if (aRule >= 0)
      for (int r = 0; r < 2; ++r)
        aSums[aRule][r] += C::W[a] * aSum[r];
  }
  // A fold the nodes do not see: a corner or the middle of a side
  // turned over, no node; it runs across u where the corners at the ends
  // of u differ or the middle of a side u = U0 or U1 turned, across v
  // likewise (both where every corner turned).
  theSums.Turned = isSeen || aTurned != 0 || aMiddleTurned[0] || aMiddleTurned[1];
  if (theSums.Turned && !isSeen)
  {
    const unsigned aAtU0 = aTurned & 3u, aAtU1 = aTurned >> 2, aAtV0 = aTurned & 5u, aAtV1 = (aTurned >> 1) & 5u;
    const bool     isAcrossU = aAtU0 != aAtU1 || aTurned == 15u || aMiddleTurned[0];
    const bool     isAcrossV = aAtV0 != aAtV1 || aTurned == 15u || aMiddleTurned[1];
    theSums.Fold         = (isAcrossU ? 1 : 0) | (isAcrossV ? 2 : 0);
  }
  const double anArea = theF[1] * theS[1];
  for (int r = 0; r < 4; ++r)
    theSums.Q[r / 2][r % 2] = anArea * (isV ? aSums[r % 2][r / 2] : aSums[r / 2][r % 2]);
}

void BRepGProp_SplineCells::Rules(const double* theU, const double* theV, C::Sums& theSums)
{
  // The poles are summed along the parameter of the higher degree
  // first, so that each value sums along the lower one; the degrees
  // surfaces mostly have with their loops unrolled.
  const int p = myNet.Dirs[0].Degree, q = myNet.Dirs[1].Degree;
  if (myNet.Weights != nullptr)
  {
    if (p == 2 && q == 2)
      rules<2, 2, true>(theU, theV, false, theSums);
    else if (p == 3 && q == 3)
      rules<3, 3, true>(theU, theV, false, theSums);
    else if (p >= q)
      rules<-1, -1, true>(theU, theV, false, theSums);
    else
      rules<-1, -1, true>(theV, theU, true, theSums);
  }
  else if (p == 3 && q == 3)
    rules<3, 3, false>(theU, theV, false, theSums);
  else
  {
    const bool    isV = q > p;
    const double* aF  = isV ? theV : theU;
    const double* aS  = isV ? theU : theV;
    const int     aPF = std::max(p, q), aPS = std::min(p, q);
    if (aPF == 3)
      rules<3, -1, false>(aF, aS, isV, theSums);
    else if (aPS == 3)
      rules<-1, 3, false>(aF, aS, isV, theSums);
    else
      rules<-1, -1, false>(aF, aS, isV, theSums);
  }
}
