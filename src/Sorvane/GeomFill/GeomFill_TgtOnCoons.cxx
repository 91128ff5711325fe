/*
 * Each evaluation turns the side parameter into patch parameters, takes the patch derivative
 * across the side and removes its component along the side's normal.
 */
#include <GeomFill_TgtOnCoons.hxx>

IMPLEMENT_STANDARD_RTTI(GeomFill_TgtOnCoons, GeomFill_TgtField)

void GeomFill_TgtOnCoons::place(const Standard_Real W, Standard_Real& U, Standard_Real& V) const
{
  Standard_Real uf, ul, vf, vl;
  myK->Bound(0)->Bounds(uf, ul);
  myK->Bound(1)->Bounds(vf, vl);
  // Sides 0 and 2 run along U at the first and last V; sides 1 and 3 run along V at the last and
  // first U.
  switch (ibound)
  {
    case 0: U = W; V = vf; break;
    case 1: U = ul; V = W; break;
    case 2: U = W; V = vl; break;
    default: U = uf; V = W; break;
  }
}

gp_Vec GeomFill_TgtOnCoons::cross(const Standard_Real U, const Standard_Real V) const
{
  return (ibound % 2 == 0) ? myK->D1V(U, V) : myK->D1U(U, V);
}

gp_Vec GeomFill_TgtOnCoons::Value(const Standard_Real W) const
{
  Standard_Real U, V;
  place(W, U, V);
  const gp_Vec t = cross(U, V);
  const gp_Vec n = myK->Bound(ibound)->Norm(W);
  return t - t.Dot(n) * n;
}

void GeomFill_TgtOnCoons::D1(const Standard_Real W, gp_Vec& T, gp_Vec& DT) const
{
  Standard_Real U, V;
  place(W, U, V);
  const gp_Vec t  = cross(U, V);
  // The mixed derivative serves all sides: it is D1V differentiated along U, or D1U along V.
  const gp_Vec dt = myK->DUV(U, V);
  gp_Vec       n, dn;
  myK->Bound(ibound)->D1Norm(W, n, dn);
  const Standard_Real tn = t.Dot(n);
  T                      = t - tn * n;
  // Product rule on t - (t.n) n.
  DT                     = dt - (dt.Dot(n) + t.Dot(dn)) * n - tn * dn;
}

gp_Vec GeomFill_TgtOnCoons::D1(const Standard_Real W) const
{
  gp_Vec T, DT;
  D1(W, T, DT);
  return DT;
}
