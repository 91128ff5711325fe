/*
 * Fills a matrix with an axis-angle rotation and inverts a matrix through its adjugate.
 */
#include <gp_Mat.hxx>

void gp_Mat::SetRotation(const gp_XYZ& theAxis, const Standard_Real theAngle)
{
  // The formula needs a unit axis; a longer one would add scaling to the rotation.
  const gp_XYZ        anA = theAxis.Normalized();
  const Standard_Real aX = anA.X(), aY = anA.Y(), aZ = anA.Z();
  const Standard_Real aCos = std::cos(theAngle);
  const Standard_Real aSin = std::sin(theAngle);
  const Standard_Real aT   = 1.0 - aCos;
  // cos * I + sin * [a]x + (1 - cos) * a a^T
  myMat[0][0] = aCos + aT * aX * aX;
  myMat[0][1] = aT * aX * aY - aSin * aZ;
  myMat[0][2] = aT * aX * aZ + aSin * aY;
  myMat[1][0] = aT * aY * aX + aSin * aZ;
  myMat[1][1] = aCos + aT * aY * aY;
  myMat[1][2] = aT * aY * aZ - aSin * aX;
  myMat[2][0] = aT * aZ * aX - aSin * aY;
  myMat[2][1] = aT * aZ * aY + aSin * aX;
  myMat[2][2] = aCos + aT * aZ * aZ;
}

void gp_Mat::Invert()
{
  const Standard_Real aDet = Determinant();
  // Tested before anything is written, so a singular matrix is left unchanged when this raises.
  if (std::fabs(aDet) <= gp::Resolution())
    Standard_ConstructionError::Raise("");
  const Standard_Real (&m)[3][3] = myMat;
  // The adjugate, already transposed: element (1,2) is the cofactor of (2,1). It is built apart
  // because m refers to the elements still being read.
  gp_Mat aAdj(m[1][1] * m[2][2] - m[1][2] * m[2][1], m[0][2] * m[2][1] - m[0][1] * m[2][2],
              m[0][1] * m[1][2] - m[0][2] * m[1][1], m[1][2] * m[2][0] - m[1][0] * m[2][2],
              m[0][0] * m[2][2] - m[0][2] * m[2][0], m[0][2] * m[1][0] - m[0][0] * m[1][2],
              m[1][0] * m[2][1] - m[1][1] * m[2][0], m[0][1] * m[2][0] - m[0][0] * m[2][1],
              m[0][0] * m[1][1] - m[0][1] * m[1][0]);
  aAdj.Multiply(1.0 / aDet);
  *this = aAdj;
}
