/*
 * The constructor does the whole solve: it rotates a symmetrised copy of the matrix until the
 * off-diagonal entries are negligible, applies each rotation to myVectors as well, and then reads
 * the eigenvalues off the diagonal. myDone is set last, and the accessors test it before giving
 * out results.
 */
#include <math_Jacobi.hxx>

#include <StdFail_NotDone.hxx>

#include <cfloat>
#include <cmath>

math_Jacobi::math_Jacobi(const math_Matrix& theA)
    : myVectors(1, theA.RowNumber(), 1, theA.RowNumber(), 0.0),
      myValues(1, theA.RowNumber(), 0.0),
      myDone(Standard_False)
{
  if (theA.RowNumber() != theA.ColNumber())
    Standard_DimensionError::Raise(" ");
  const Standard_Integer aN = theA.RowNumber();
  math_Matrix            aWork(1, aN, 1, aN);
  Standard_Real*         a   = aWork.ChangeData();
  Standard_Real*         v   = myVectors.ChangeData();
  const Standard_Real*   src = theA.Data();
  Standard_Real          aNorm = 0.0;
  for (Standard_Integer i = 0; i < aN; ++i)
    for (Standard_Integer j = 0; j < aN; ++j)
    {
      const Standard_Real aV = 0.5 * (src[i * aN + j] + src[j * aN + i]);
      // This also stops on a pair of finite entries whose sum overflows.
      if (!std::isfinite(aV))
        return;
      a[i * aN + j] = aV;
      // The largest entry sets the scale, so the convergence test does not depend on the units of
      // the matrix.
      aNorm         = std::fmax(aNorm, std::fabs(aV));
    }
  // Starting from the identity, the product of rotations keeps its columns orthonormal up to
  // rounding.
  for (Standard_Integer i = 0; i < aN; ++i)
    v[i * aN + i] = 1.0;

  // Empty, 1 by 1 and zero matrices are already diagonal, and the identity serves as their
  // eigenvectors.
  Standard_Boolean aConverged = (aN <= 1) || aNorm == 0.0;
  for (Standard_Integer aSweep = 0; aSweep < 100 && !aConverged; ++aSweep)
  {
    Standard_Real anOff = 0.0;
    for (Standard_Integer p = 0; p < aN; ++p)
      for (Standard_Integer q = p + 1; q < aN; ++q)
        anOff = std::fmax(anOff, std::fabs(a[p * aN + q]));
    // Off-diagonal entries far below rounding of the largest entry; after
    // many sweeps, entries at rounding level are as good as zero.
    if (anOff <= DBL_EPSILON * 1.0e-3 * aNorm || (aSweep >= 50 && anOff <= 10.0 * DBL_EPSILON * aNorm))
    {
      aConverged = Standard_True;
      break;
    }
    // A rotation can refill entries zeroed earlier in the sweep, which is why sweeps are repeated.
    for (Standard_Integer p = 0; p < aN; ++p)
      for (Standard_Integer q = p + 1; q < aN; ++q)
      {
        const Standard_Real apq = a[p * aN + q];
        if (apq == 0.0)
          continue;
        const Standard_Real app = a[p * aN + p];
        const Standard_Real aqq = a[q * aN + q];
        // Rotation angle: t = tan(theta), the smaller root of
        // t^2 + 2 t cot(2 theta) - 1 = 0.
        const Standard_Real aTheta = (aqq - app) / (2.0 * apq);
        // The smaller root keeps the angle within 45 degrees. With app = aqq = 2 and apq = 1,
        // aTheta is 0, t is 1, and the diagonal becomes 1 and 3. If aTheta squared overflows, t is
        // 0 and the tiny entry is just dropped.
        const Standard_Real t      = (aTheta >= 0.0 ? 1.0 : -1.0)
                               / (std::fabs(aTheta) + std::sqrt(aTheta * aTheta + 1.0));
        const Standard_Real c   = 1.0 / std::sqrt(t * t + 1.0);
        const Standard_Real s   = t * c;
        a[p * aN + p]           = app - t * apq;
        a[q * aN + q]           = aqq + t * apq;
        a[p * aN + q]           = 0.0;
        a[q * aN + p]           = 0.0;
        for (Standard_Integer r = 0; r < aN; ++r)
        {
          if (r != p && r != q)
          {
            // Both old values are read before either is replaced, and both triangles are written
            // so that later rotations see current entries.
            const Standard_Real arp = a[r * aN + p];
            const Standard_Real arq = a[r * aN + q];
            a[r * aN + p] = a[p * aN + r] = c * arp - s * arq;
            a[r * aN + q] = a[q * aN + r] = s * arp + c * arq;
          }
          // Rows p and q are included here, unlike above, so that column p of v stays paired with
          // diagonal entry p.
          const Standard_Real vrp = v[r * aN + p];
          const Standard_Real vrq = v[r * aN + q];
          v[r * aN + p]           = c * vrp - s * vrq;
          v[r * aN + q]           = s * vrp + c * vrq;
        }
      }
  }
  if (!aConverged)
    return;
  for (Standard_Integer i = 0; i < aN; ++i)
    myValues.ChangeData()[i] = a[i * aN + i];
  myDone = Standard_True;
}

const math_Vector& math_Jacobi::Values() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return myValues;
}

Standard_Real math_Jacobi::Value(const Standard_Integer theNum) const
{
  return Values()(theNum);
}

const math_Matrix& math_Jacobi::Vectors() const
{
  if (!myDone)
    StdFail_NotDone::Raise(" ");
  return myVectors;
}

void math_Jacobi::Vector(const Standard_Integer theNum, math_Vector& theV) const
{
  // Vectors() makes the check for a finished solve, and Col rejects a number outside 1..n.
  theV = Vectors().Col(theNum);
}

void math_Jacobi::Dump(Standard_OStream& theStream) const
{
  theStream << "math_Jacobi " << (myDone ? "Status = Done" : "Status = not Done") << "\n";
}
