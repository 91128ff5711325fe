/*
 * Turns each supported surface into one implicit second-degree equation and can rewrite such an
 * equation in another frame. The constructors go through SetQuadric, which overwrites all ten
 * stored coefficients, so one object can be set again for another surface. NewCoefficients stands
 * apart from that state: it reads and writes its arguments.
 */
#include <IntAna_Quadric.hxx>

#include <gp_Ax3.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Trsf.hxx>

IntAna_Quadric::IntAna_Quadric(const gp_Pln& P) { SetQuadric(P); }

IntAna_Quadric::IntAna_Quadric(const gp_Sphere& Sph) { SetQuadric(Sph); }

IntAna_Quadric::IntAna_Quadric(const gp_Cylinder& Cyl) { SetQuadric(Cyl); }

IntAna_Quadric::IntAna_Quadric(const gp_Cone& Cone) { SetQuadric(Cone); }

void IntAna_Quadric::SetQuadric(const gp_Pln& P)
{
  Standard_Real a, b, c, d;
  P.Coefficients(a, b, c, d);
  CXX = CYY = CZZ = CXY = CXZ = CYZ = 0.0;
  // The stored equation counts its linear terms twice, so a, b and c are halved while d stays
  // whole. The plane Z = 5 gives CZ = 0.5 and CCte = -5, which reads back as 2 * 0.5 Z - 5 = 0.
  CX   = 0.5 * a;
  CY   = 0.5 * b;
  CZ   = 0.5 * c;
  CCte = d;
}

void IntAna_Quadric::SetQuadric(const gp_Sphere& Sph)
{
  Sph.Coefficients(CXX, CYY, CZZ, CXY, CXZ, CYZ, CX, CY, CZ, CCte);
}

void IntAna_Quadric::SetQuadric(const gp_Cylinder& Cyl)
{
  Cyl.Coefficients(CXX, CYY, CZZ, CXY, CXZ, CYZ, CX, CY, CZ, CCte);
}

void IntAna_Quadric::SetQuadric(const gp_Cone& Cone)
{
  Cone.Coefficients(CXX, CYY, CZZ, CXY, CXZ, CYZ, CX, CY, CZ, CCte);
}

void IntAna_Quadric::NewCoefficients(Standard_Real& xCXX, Standard_Real& xCYY, Standard_Real& xCZZ,
                                     Standard_Real& xCXY, Standard_Real& xCXZ, Standard_Real& xCYZ,
                                     Standard_Real& xCX, Standard_Real& xCY, Standard_Real& xCZ,
                                     Standard_Real& xCCte, const gp_Ax3& Axis) const
{
  // T maps coordinates relative to Axis to absolute coordinates:
  // X = T(1,1) x + T(1,2) y + T(1,3) z + T(1,4), and likewise for Y and Z.
  gp_Trsf aT;
  aT.SetTransformation(Axis);
  // SetTransformation builds the map from absolute to relative coordinates; the substitution below
  // needs the opposite one.
  aT.Invert();

  Standard_Real c[3][3]; // c[j][r]: row r of column j
  Standard_Real tau[3];
  for (Standard_Integer r = 0; r < 3; ++r)
  {
    for (Standard_Integer j = 0; j < 3; ++j)
      c[j][r] = aT.Value(r + 1, j + 1);
    tau[r] = aT.Value(r + 1, 4);
  }

  const Standard_Real M[3][3] = {{xCXX, xCXY, xCXZ}, {xCXY, xCYY, xCYZ}, {xCXZ, xCYZ, xCZZ}};
  const Standard_Real L[3]    = {xCX, xCY, xCZ};

  // M c_j for each column, and L + M tau.
  Standard_Real Mc[3][3];
  Standard_Real LMt[3];
  for (Standard_Integer i = 0; i < 3; ++i)
  {
    for (Standard_Integer j = 0; j < 3; ++j)
      Mc[j][i] = M[i][0] * c[j][0] + M[i][1] * c[j][1] + M[i][2] * c[j][2];
    LMt[i] = L[i] + M[i][0] * tau[0] + M[i][1] * tau[1] + M[i][2] * tau[2];
  }

  auto dot = [](const Standard_Real* u, const Standard_Real* v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; };

  Standard_Real Mtau[3];
  for (Standard_Integer i = 0; i < 3; ++i)
    Mtau[i] = M[i][0] * tau[0] + M[i][1] * tau[1] + M[i][2] * tau[2];

  // With C the matrix of columns c, the quadratic part becomes C^T M C, which is symmetric, so six
  // products are enough; the linear part becomes C^T (L + M tau).
  const Standard_Real nXX  = dot(c[0], Mc[0]);
  const Standard_Real nYY  = dot(c[1], Mc[1]);
  const Standard_Real nZZ  = dot(c[2], Mc[2]);
  const Standard_Real nXY  = dot(c[0], Mc[1]);
  const Standard_Real nXZ  = dot(c[0], Mc[2]);
  const Standard_Real nYZ  = dot(c[1], Mc[2]);
  const Standard_Real nX   = dot(c[0], LMt);
  const Standard_Real nY   = dot(c[1], LMt);
  const Standard_Real nZ   = dot(c[2], LMt);
  // For the plane Z = 5 and an Axis at (0, 0, 2) with unchanged directions, this is -5 + 0 + 2 *
  // 0.5 * 2 = -3, that is Z = 3 in the new frame.
  const Standard_Real nCte = xCCte + dot(tau, Mtau) + 2.0 * dot(L, tau);

  xCXX  = nXX;
  xCYY  = nYY;
  xCZZ  = nZZ;
  xCXY  = nXY;
  xCXZ  = nXZ;
  xCYZ  = nYZ;
  xCX   = nX;
  xCY   = nY;
  xCZ   = nZ;
  xCCte = nCte;
}
