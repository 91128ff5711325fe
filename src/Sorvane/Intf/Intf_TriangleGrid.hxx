// The numbering of a surface sampled on a grid of NU x NV parameter
// intervals and cut into 2 NU NV triangles, shared by the polyhedra that
// the interference algorithms read.
//
// Grid point (i, j), 0 <= i <= NU, 0 <= j <= NV, has number
// i (NV + 1) + j + 1 (V fastest).  Strip L (1..NU) lies between rows L - 1
// and L and holds the triangles of positions c = 1..2 NV, numbered
// (L - 1) 2 NV + c.  Position c lies in cell k = (c + 1) div 2, cut along
// its diagonal A-C, with A = (L - 1, k - 1), B = (L, k - 1), C = (L, k) and
// D = (L - 1, k): an odd position is (A, B, C), an even one (A, C, D).
#ifndef Intf_TriangleGrid_HeaderFile
#define Intf_TriangleGrid_HeaderFile

#include <Intf.hxx>
#include <Standard_TypeDef.hxx>
#include <gp.hxx>
#include <gp_Pnt.hxx>

#include <algorithm>
#include <cfloat>

#if defined(__SSE2__)
  #include <emmintrin.h>
#endif

class Intf_TriangleGrid
{
public:
  //! Whether the three points make no plane: two of them within the square
  //! root of theSquareConfusion of each other, or three distinct points on
  //! one line; else theNormal is the triangle's unit normal.
  static Standard_Boolean IsDegenerate(const gp_Pnt& P1, const gp_Pnt& P2, const gp_Pnt& P3,
                                       const Standard_Real theSquareConfusion, gp_XYZ& theNormal) noexcept
  {
    return IsDegenerate(P2.XYZ() - P1.XYZ(), P3.XYZ() - P2.XYZ(), P1.XYZ() - P3.XYZ(), theSquareConfusion,
                        theNormal);
  }

  //! The same test on the triangle's edges theA = P2 - P1, theB = P3 - P2
  //! and theC = P1 - P3, for callers that share edges between triangles.
  //! Edges given reversed (Q - P for P - Q) give the same answer to the bit
  //! but for the signs of zeros.  Always inline: the grids' loops run it
  //! on every triangle.
#if defined(__GNUC__) || defined(__clang__)
  __attribute__((always_inline))
#endif
  static inline Standard_Boolean IsDegenerate(const gp_XYZ& theA, const gp_XYZ& theB, const gp_XYZ& theC,
                                       const Standard_Real theSquareConfusion, gp_XYZ& theNormal) noexcept
  {
    if (theA.SquareModulus() <= theSquareConfusion || theB.SquareModulus() <= theSquareConfusion
        || theC.SquareModulus() <= theSquareConfusion)
      return Standard_True;
    // Intf::NormalSum of the points, on their edges.
    theNormal                = theA.Crossed(theB) + theB.Crossed(theC) + theC.Crossed(theA);
    const Standard_Real aLen = theNormal.Modulus();
    if (aLen <= gp::Resolution())
      return Standard_True;
    theNormal /= aLen;
    return Standard_False;
  }

  //! The test of IsDegenerate on the two triangles (A, B, C) and (A, C, D)
  //! of a cell, on the edges B - A, C - B, A - C and C - A, D - C, A - D,
  //! the same answers to the bit: theIsDegenerate1 and theIsDegenerate2
  //! say whether each makes no plane, theN1 and theN2 are their unit
  //! normals otherwise.  With SSE2 both are made side by side, one in each
  //! lane, by the same operations, and the cells whose triangles might be
  //! degenerate or have a normal whose square leaves the normal range are
  //! left to the test of one triangle.
  static void CellNormals(const gp_XYZ& PA, const gp_XYZ& PB, const gp_XYZ& PC, const gp_XYZ& PD,
                          const Standard_Real theSquareConfusion, gp_XYZ& theN1, Standard_Boolean& theIsDegenerate1,
                          gp_XYZ& theN2, Standard_Boolean& theIsDegenerate2) noexcept
  {
#if defined(__SSE2__)
    if (cellNormals2(PA, PB, PC, PD, theSquareConfusion, theN1, theN2))
    {
      theIsDegenerate1 = theIsDegenerate2 = Standard_False;
      return;
    }
#endif
    theIsDegenerate1 = IsDegenerate(PB - PA, PC - PB, PA - PC, theSquareConfusion, theN1);
    theIsDegenerate2 = IsDegenerate(PC - PA, PD - PC, PA - PD, theSquareConfusion, theN2);
  }

  //! The three point numbers of triangle theIndex.
  static void Triangle(const Standard_Integer theNbV, const Standard_Integer theIndex, Standard_Integer& P1,
                       Standard_Integer& P2, Standard_Integer& P3) noexcept
  {
    const Standard_Integer aLine = (theIndex - 1) / (theNbV * 2);
    const Standard_Integer aCol  = (theIndex - 1) % (theNbV * 2) + 1;
    const Standard_Integer j     = (aCol + 1) / 2 - 1;
    const Standard_Integer aBase = aLine * (theNbV + 1) + j + 1;
    P1                           = aBase;
    if (aCol % 2 == 1)
    {
      P2 = aBase + theNbV + 1;
      P3 = aBase + theNbV + 2;
    }
    else
    {
      P2 = aBase + theNbV + 2;
      P3 = aBase + 1;
    }
  }

  //! The triangle across the edge (thePivot, theEdge) from triangle
  //! theTriang (0: none; theEdge 0: chosen here) in theTriCon, 0 beyond the
  //! grid, and the point of that triangle off the edge in theOtherP (the
  //! next border point about the pivot beyond the grid).  Returns theTriCon.
  static Standard_Integer TriConnex(const Standard_Integer nbdu, const Standard_Integer nbdv,
                                    const Standard_Integer theTriang, const Standard_Integer thePivot,
                                    const Standard_Integer theEdge, Standard_Integer& theTriCon,
                                    Standard_Integer& theOtherP) noexcept
  {
    const Standard_Integer ra = (thePivot - 1) / (nbdv + 1), ca = (thePivot - 1) % (nbdv + 1);
    Standard_Integer       rb = 0, cb = 0, aKind = 0;
    if (theEdge != 0)
    {
      rb    = (theEdge - 1) / (nbdv + 1);
      cb    = (theEdge - 1) % (nbdv + 1);
      aKind = ra == rb ? 1 : (ca == cb ? 2 : 3);
    }
    Standard_Integer st = 0, ct = 0, rc = 0, cc = 0;
    if (theTriang == 0)
    {
      switch (aKind)
      {
        case 0:
          st = std::max(ra, 1);
          ct = std::max(2 * ca, 1);
          rc = ra == 0 ? 1 : ra - 1;
          cc = ca;
          break;
        case 1:
          st = ra + 1;
          ct = 2 * std::max(ca, cb);
          rc = ra + 1;
          cc = std::max(ca, cb);
          break;
        case 2:
          st = std::max(ra, rb);
          ct = 2 * ca;
          rc = std::min(ra, rb);
          cc = ca - 1;
          break;
        default:
          st = std::max(ra, rb);
          ct = ca + cb;
          rc = std::max(ra, rb);
          cc = std::min(ca, cb);
          break;
      }
    }
    else
    {
      st = (theTriang - 1) / (2 * nbdv) + 1;
      ct = (theTriang - 1) % (2 * nbdv) + 1;
      if (aKind == 0)
      {
        if (ra == st)
        {
          rb    = ra - 1;
          cb    = ca - 1;
          aKind = 3;
        }
        else if (ct == 2 * ra)
        {
          rb    = ra;
          cb    = ca - 1;
          aKind = 1;
        }
        else
        {
          rb    = ra + 1;
          cb    = ca + 1;
          aKind = 3;
        }
      }
      switch (aKind)
      {
        case 1:
          // Across a row edge the triangle of the next strip holding it is
          // the other one of its cell.
          if (st == ra)
          {
            ++st;
            ++ct;
            rc = ra + 1;
            cc = std::max(ca, cb);
          }
          else
          {
            --st;
            --ct;
            rc = ra - 1;
            cc = std::min(ca, cb);
          }
          break;
        case 2:
          if (ct == 2 * ca)
          {
            ++ct;
            rc = std::max(ra, rb);
            cc = ca + 1;
          }
          else
          {
            --ct;
            rc = std::min(ra, rb);
            cc = ca - 1;
          }
          break;
        default:
          if (ct % 2 == 0)
          {
            --ct;
            rc = std::max(ra, rb);
            cc = std::min(ca, cb);
          }
          else
          {
            ++ct;
            rc = std::min(ra, rb);
            cc = std::max(ca, cb);
          }
          break;
      }
    }

    theTriCon = (st - 1) * 2 * nbdv + ct;
    if (st < 1 || st > nbdu)
    {
      theTriCon = 0;
      rc        = st < 1 ? 0 : nbdu;
      cc        = 2 * ca - cb;
      if (cc < 0 || cc > nbdv)
      {
        cc = cc < 0 ? 0 : nbdv;
        rc = st < 1 ? 1 : nbdu - 1;
      }
    }
    if (ct < 1 || ct > 2 * nbdv)
    {
      theTriCon = 0;
      cc        = ct < 1 ? 0 : nbdv;
      rc        = 2 * ra - rb;
      if (rc < 0 || rc > nbdu)
      {
        rc = rc < 0 ? 0 : nbdu;
        cc = ct < 1 ? 1 : nbdv - 1;
      }
    }
    theOtherP = rc * (nbdv + 1) + cc + 1;
    return theTriCon;
  }

#if defined(__SSE2__)
  //! The three coordinates of two points side by side, one in each lane.
  struct Lanes
  {
    __m128d x, y, z;
  };

  //! The test of IsDegenerate on two triangles (P1, P2, P3) side by side,
  //! one in each lane, by the same operations on the edges P2 - P1,
  //! P3 - P2 and P1 - P3: true, with their unit normals in theN, when
  //! neither may be degenerate and both normals' squares lie in the normal
  //! range; false, theN not written, otherwise (the test of one triangle
  //! then tells).  A point with an infinite or NaN coordinate gives false.
#  if defined(__GNUC__) || defined(__clang__)
  __attribute__((always_inline))
#  endif
  static inline Standard_Boolean TriangleNormals2(const Lanes& P1, const Lanes& P2, const Lanes& P3,
                                                  const Standard_Real theSquareConfusion, Lanes& theN) noexcept
  {
    const __m128d ax = _mm_sub_pd(P2.x, P1.x), ay = _mm_sub_pd(P2.y, P1.y), az = _mm_sub_pd(P2.z, P1.z);
    const __m128d bx = _mm_sub_pd(P3.x, P2.x), by = _mm_sub_pd(P3.y, P2.y), bz = _mm_sub_pd(P3.z, P2.z);
    const __m128d cx = _mm_sub_pd(P1.x, P3.x), cy = _mm_sub_pd(P1.y, P3.y), cz = _mm_sub_pd(P1.z, P3.z);
    const auto    aSquare = [](const __m128d x, const __m128d y, const __m128d z) {
      return _mm_add_pd(_mm_add_pd(_mm_mul_pd(x, x), _mm_mul_pd(y, y)), _mm_mul_pd(z, z));
    };
    const __m128d aConfused = _mm_set1_pd(theSquareConfusion);
    const __m128d anEdgeOut = _mm_or_pd(_mm_or_pd(_mm_cmple_pd(aSquare(ax, ay, az), aConfused),
                                                  _mm_cmple_pd(aSquare(bx, by, bz), aConfused)),
                                        _mm_cmple_pd(aSquare(cx, cy, cz), aConfused));
    if (_mm_movemask_pd(anEdgeOut) != 0)
      return Standard_False;
    // a ^ b + b ^ c + c ^ a, coordinate by coordinate.
    const auto aCross = [](const __m128d p, const __m128d q, const __m128d r, const __m128d s) {
      return _mm_sub_pd(_mm_mul_pd(p, q), _mm_mul_pd(r, s));
    };
    const __m128d Nx = _mm_add_pd(_mm_add_pd(aCross(ay, bz, az, by), aCross(by, cz, bz, cy)), aCross(cy, az, cz, ay));
    const __m128d Ny = _mm_add_pd(_mm_add_pd(aCross(az, bx, ax, bz), aCross(bz, cx, bx, cz)), aCross(cz, ax, cx, az));
    const __m128d Nz = _mm_add_pd(_mm_add_pd(aCross(ax, by, ay, bx), aCross(bx, cy, by, cx)), aCross(cx, ay, cy, ax));
    const __m128d aD2 = aSquare(Nx, Ny, Nz);
    const __m128d isInRange =
        _mm_and_pd(_mm_cmpge_pd(aD2, _mm_set1_pd(DBL_MIN)), _mm_cmple_pd(aD2, _mm_set1_pd(DBL_MAX)));
    if (_mm_movemask_pd(isInRange) != 3)
      return Standard_False;
    // A square of the normal range has a root above gp::Resolution.
    static_assert(gp::Resolution() < 1e-160, "the root of DBL_MIN is not taken for a null normal");
    const __m128d aLen = _mm_sqrt_pd(aD2);
    theN.x             = _mm_div_pd(Nx, aLen);
    theN.y             = _mm_div_pd(Ny, aLen);
    theN.z             = _mm_div_pd(Nz, aLen);
    return Standard_True;
  }

private:
  // CellNormals with both triangles in lanes; false, nothing written, when
  // either may be degenerate or its normal's square leaves the normal range.
  static Standard_Boolean cellNormals2(const gp_XYZ& PA, const gp_XYZ& PB, const gp_XYZ& PC, const gp_XYZ& PD,
                                       const Standard_Real theSquareConfusion, gp_XYZ& theN1, gp_XYZ& theN2) noexcept
  {
    // Lane 0: (A, B, C); lane 1: (A, C, D).
    const Lanes A = {_mm_set1_pd(PA.X()), _mm_set1_pd(PA.Y()), _mm_set1_pd(PA.Z())};
    const Lanes F = {_mm_set_pd(PC.X(), PB.X()), _mm_set_pd(PC.Y(), PB.Y()), _mm_set_pd(PC.Z(), PB.Z())};
    const Lanes S = {_mm_set_pd(PD.X(), PC.X()), _mm_set_pd(PD.Y(), PC.Y()), _mm_set_pd(PD.Z(), PC.Z())};
    Lanes       U;
    if (!TriangleNormals2(A, F, S, theSquareConfusion, U))
      return Standard_False;
    theN1.SetCoord(_mm_cvtsd_f64(U.x), _mm_cvtsd_f64(U.y), _mm_cvtsd_f64(U.z));
    theN2.SetCoord(_mm_cvtsd_f64(_mm_unpackhi_pd(U.x, U.x)), _mm_cvtsd_f64(_mm_unpackhi_pd(U.y, U.y)),
                   _mm_cvtsd_f64(_mm_unpackhi_pd(U.z, U.z)));
    return Standard_True;
  }
#endif
};

#endif
