/*
 * Blends four boundary curves into a surface point or one of its derivatives: the two
 * interpolations between opposite sides are added, and the bilinear corner term that both contain
 * is subtracted. The constructor fixes the default laws and the corners; the evaluators then read
 * boundaries, laws and corners at each call and store nothing. The derivatives are term-by-term
 * derivatives of Value, so a change to its weights must be carried into all three.
 */
#include <GeomFill_CoonsAlgPatch.hxx>

#include <Law_Linear.hxx>

IMPLEMENT_STANDARD_RTTI(GeomFill_CoonsAlgPatch, MMgt_TShared)

namespace
{
gp_XYZ mid(const gp_Pnt& theA, const gp_Pnt& theB)
{
  return 0.5 * (theA.XYZ() + theB.XYZ());
}
} // namespace

GeomFill_CoonsAlgPatch::GeomFill_CoonsAlgPatch(const Handle(GeomFill_Boundary)& B1,
                                               const Handle(GeomFill_Boundary)& B2,
                                               const Handle(GeomFill_Boundary)& B3,
                                               const Handle(GeomFill_Boundary)& B4)
{
  bound[0] = B1;
  bound[1] = B2;
  bound[2] = B3;
  bound[3] = B4;
  Standard_Real uf, ul, vf, vl;
  bound[1]->Bounds(vf, vl);
  Handle(Law_Linear) aL0 = new Law_Linear();
  aL0->Set(vf, 1.0, vl, 0.0);
  a[0] = aL0;
  bound[0]->Bounds(uf, ul);
  Handle(Law_Linear) aL1 = new Law_Linear();
  aL1->Set(uf, 0.0, ul, 1.0);
  a[1] = aL1;
  // Only the ranges of boundaries 0 and 1 are read, so boundary 2 is evaluated with uf and ul and
  // boundary 3 with vf and vl.
  c[0].SetXYZ(mid(bound[0]->Value(uf), bound[3]->Value(vf)));
  c[1].SetXYZ(mid(bound[0]->Value(ul), bound[1]->Value(vf)));
  c[2].SetXYZ(mid(bound[1]->Value(vl), bound[2]->Value(ul)));
  c[3].SetXYZ(mid(bound[2]->Value(uf), bound[3]->Value(vl)));
}

gp_Pnt GeomFill_CoonsAlgPatch::Value(const Standard_Real U, const Standard_Real V) const
{
  const Standard_Real a0 = a[0]->Value(V), a1 = a[1]->Value(U);
  const Standard_Real a2 = 1.0 - a0, a3 = 1.0 - a1;
  gp_XYZ aP = a0 * bound[0]->Value(U).XYZ() + a1 * bound[1]->Value(V).XYZ() + a2 * bound[2]->Value(U).XYZ()
            + a3 * bound[3]->Value(V).XYZ();
  // At uf, vf the default laws give a0 = a3 = 1 and a1 = a2 = 0: the two ends meeting at corner 0
  // less their midpoint, which is that midpoint again even when the ends have a gap.
  aP -= a0 * a3 * c[0].XYZ() + a0 * a1 * c[1].XYZ() + a1 * a2 * c[2].XYZ() + a2 * a3 * c[3].XYZ();
  return gp_Pnt(aP);
}

gp_Vec GeomFill_CoonsAlgPatch::D1U(const Standard_Real U, const Standard_Real V) const
{
  Standard_Real a1, da1;
  a[1]->D1(U, a1, da1);
  const Standard_Real a0 = a[0]->Value(V), a2 = 1.0 - a0;
  gp_Pnt              aP0, aP2;
  gp_Vec              aD0, aD2;
  bound[0]->D1(U, aP0, aD0);
  bound[2]->D1(U, aP2, aD2);
  // The weight 1 - a1 has derivative -da1, hence the minus on boundary 3 and the plus on corners 0
  // and 3.
  gp_XYZ aD = a0 * aD0.XYZ() + da1 * bound[1]->Value(V).XYZ() + a2 * aD2.XYZ() - da1 * bound[3]->Value(V).XYZ();
  aD += a0 * da1 * (c[0].XYZ() - c[1].XYZ()) + a2 * da1 * (c[3].XYZ() - c[2].XYZ());
  return gp_Vec(aD);
}

gp_Vec GeomFill_CoonsAlgPatch::D1V(const Standard_Real U, const Standard_Real V) const
{
  Standard_Real a0, da0;
  a[0]->D1(V, a0, da0);
  const Standard_Real a1 = a[1]->Value(U), a3 = 1.0 - a1;
  gp_Pnt              aP1, aP3;
  gp_Vec              aD1, aD3;
  bound[1]->D1(V, aP1, aD1);
  bound[3]->D1(V, aP3, aD3);
  gp_XYZ aD = da0 * bound[0]->Value(U).XYZ() + a1 * aD1.XYZ() - da0 * bound[2]->Value(U).XYZ() + a3 * aD3.XYZ();
  aD += da0 * a3 * (c[3].XYZ() - c[0].XYZ()) + da0 * a1 * (c[2].XYZ() - c[1].XYZ());
  return gp_Vec(aD);
}

gp_Vec GeomFill_CoonsAlgPatch::DUV(const Standard_Real U, const Standard_Real V) const
{
  Standard_Real a0, da0, a1, da1;
  a[0]->D1(V, a0, da0);
  a[1]->D1(U, a1, da1);
  gp_Pnt aP;
  gp_Vec aD[4];
  bound[0]->D1(U, aP, aD[0]);
  bound[1]->D1(V, aP, aD[1]);
  bound[2]->D1(U, aP, aD[2]);
  bound[3]->D1(V, aP, aD[3]);
  gp_XYZ aD2 = da0 * (aD[0].XYZ() - aD[2].XYZ()) + da1 * (aD[1].XYZ() - aD[3].XYZ());
  aD2 += da0 * da1 * (c[0].XYZ() - c[1].XYZ() + c[2].XYZ() - c[3].XYZ());
  return gp_Vec(aD2);
}
