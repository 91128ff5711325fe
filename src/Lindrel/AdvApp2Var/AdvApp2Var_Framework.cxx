/*
 * Finds, replaces and subdivides the isos and nodes of the approximation grid. FirstNotApprox
 * hands out a copy of a pending iso, FirstNode and LastNode give the indices of its end nodes, and
 * ChangeIso puts an iso back at the same indices. UpdateInU and UpdateInV add a cut to both
 * families of strips and then to the node list. All three sequences must change together, because
 * node indices are computed from the number of V-iso strips.
 */
#include <AdvApp2Var_Framework.hxx>

AdvApp2Var_Framework::AdvApp2Var_Framework() {}

// The strips are stored by running direction: V isos run along U and go to myUConstraints, U isos
// run along V and go to myVConstraints. The lengths of the two sequences are therefore NU and NV,
// which the index formulas below rely on.
AdvApp2Var_Framework::AdvApp2Var_Framework(const AdvApp2Var_SequenceOfNode&  Frame,
                                           const AdvApp2Var_SequenceOfStrip& VIsoStrips,
                                           const AdvApp2Var_SequenceOfStrip& UIsoStrips)
    : myNodeConstraints(Frame),
      myUConstraints(VIsoStrips),
      myVConstraints(UIsoStrips)
{
}

namespace
{
// The first iso not approximated in a family of strips.
Standard_Boolean firstNotApprox(const AdvApp2Var_SequenceOfStrip& theStrips, Standard_Integer& theIso,
                                Standard_Integer& theStrip, AdvApp2Var_Iso& theResult)
{
  for (Standard_Integer j = 1; j <= theStrips.Length(); ++j)
  {
    const AdvApp2Var_Strip& aStrip = theStrips.Value(j);
    for (Standard_Integer i = 1; i <= aStrip.Length(); ++i)
    {
      if (!aStrip.Value(i).IsApproximated())
      {
        theIso    = i;
        theStrip  = j;
        theResult = aStrip.Value(i);
        return Standard_True;
      }
    }
  }
  // The output arguments keep their previous values in this case.
  return Standard_False;
}

// The iso of constant theConst among the first theCount isos of the first
// strip running over [theT0, theT1] (the last strip, the last iso when none).
const AdvApp2Var_Iso& isoByValue(const AdvApp2Var_SequenceOfStrip& theStrips, const Standard_Real theT0,
                                 const Standard_Real theT1, const Standard_Real theConst,
                                 const Standard_Integer theCount)
{
  Standard_Integer j = 1;
  // The first iso of a strip stands for the whole strip, since its isos share one running range.
  // The last strip is not tested: it is the fallback, so the sequence must not be empty.
  while (j < theStrips.Length()
         && !(theStrips.Value(j).Value(1).T0() == theT0 && theStrips.Value(j).Value(1).T1() == theT1))
  {
    ++j;
  }
  const AdvApp2Var_Strip& aStrip = theStrips.Value(j);
  Standard_Integer        i      = 1;
  while (i < theCount && aStrip.Value(i).Constante() != theConst)
  {
    ++i;
  }
  return aStrip.Value(i);
}

// Cuts the family of strips that runs across the cut (the strip holding
// theCut is split at it) and inserts an iso at theCut in every strip of the
// other family.
void cutStrips(AdvApp2Var_SequenceOfStrip& theSplit, AdvApp2Var_SequenceOfStrip& theOthers, const Standard_Real theCut,
               const GeomAbs_IsoType theNewType)
{
  Standard_Integer i = 1;
  // The loop has no end test, so the cut must lie within the range of the family. Both bounds are
  // included: a cut equal to an inner bound selects the strip that ends there.
  while (!(theSplit.Value(i).Value(1).T0() <= theCut && theCut <= theSplit.Value(i).Value(1).T1()))
  {
    ++i;
  }
  AdvApp2Var_Strip  aStrip = theSplit.Value(i);
  // The old upper bound is saved before the first piece is shortened, because the second piece
  // needs it. With a strip over [0, 1] and a cut at 0.25, the pieces run over [0, 0.25] and [0.25,
  // 1].
  const Standard_Real a = aStrip.Value(1).T0(), b = aStrip.Value(1).T1();
  AdvApp2Var_Strip  aNewStrip;
  for (Standard_Integer k = 1; k <= aStrip.Length(); ++k)
  {
    AdvApp2Var_Iso& anIso = aStrip.ChangeValue(k);
    anIso.ChangeDomain(a, theCut);
    // A shorter range invalidates the polynomial, so this piece becomes pending again. The second
    // piece is pending from its construction.
    anIso.ResetApprox();
    // The new piece lies on the same side of the domain as the piece it
    // comes from.
    const Standard_Boolean anIsU = anIso.Type() == GeomAbs_IsoU;
    AdvApp2Var_Iso aPiece(anIso.Type(), anIso.Constante(), anIsU ? anIso.U0() : theCut, anIsU ? anIso.U1() : b,
                          anIsU ? theCut : anIso.V0(), anIsU ? b : anIso.V1(), anIso.Position(), anIso.UOrder(),
                          anIso.VOrder());
    aNewStrip.Append(aPiece);
  }
  theSplit.SetValue(i, aStrip);
  theSplit.InsertAfter(i, aNewStrip);

  // The index i found in the split family also locates the cut here: the cut falls between isos i
  // and i + 1 of each strip, so the new iso takes index i + 1 and the former i + 1 moves to i + 2.
  for (Standard_Integer j = 1; j <= theOthers.Length(); ++j)
  {
    AdvApp2Var_Strip& anOther = theOthers.ChangeValue(j);
    AdvApp2Var_Iso&   anIso   = anOther.ChangeValue(i);
    const Standard_Boolean aCutInU = theNewType == GeomAbs_IsoU;
    const Standard_Real    aFrom   = aCutInU ? anIso.U0() : anIso.V0();
    if (aCutInU)
    {
      // Only the bounds across the iso change. Its constant and its running range stay the same,
      // so its approximation is not reset.
      anIso.ChangeDomain(aFrom, theCut, anIso.V0(), anIso.V1());
    }
    else
    {
      anIso.ChangeDomain(anIso.U0(), anIso.U1(), aFrom, theCut);
    }
    // The new iso has position 0, so MakeApprox gives it the cutting tolerance rather than a
    // frontier one. It takes its orders from iso i and starts without an approximation.
    AdvApp2Var_Iso aNew(theNewType, theCut, aCutInU ? aFrom : anIso.U0(), aCutInU ? theCut : anIso.U1(),
                        aCutInU ? anIso.V0() : aFrom, aCutInU ? anIso.V1() : theCut, 0, anIso.UOrder(),
                        anIso.VOrder());
    anOther.InsertAfter(i, aNew);
    AdvApp2Var_Iso& aNext = anOther.ChangeValue(i + 2);
    if (aCutInU)
    {
      aNext.ChangeDomain(theCut, aNext.U1(), aNext.V0(), aNext.V1());
    }
    else
    {
      aNext.ChangeDomain(aNext.U0(), aNext.U1(), theCut, aNext.V1());
    }
  }
}
} // namespace

Standard_Boolean AdvApp2Var_Framework::FirstNotApprox(Standard_Integer& IndexIso, Standard_Integer& IndexStrip,
                                                      AdvApp2Var_Iso& anIso) const
{
  // The second family is searched only if the first has nothing pending. The indices alone do not
  // tell which family they refer to; the type of the returned iso does.
  return firstNotApprox(myUConstraints, IndexIso, IndexStrip, anIso)
         || firstNotApprox(myVConstraints, IndexIso, IndexStrip, anIso);
}

// Along a U iso the U index is fixed and the strip gives the row; along a V iso the strip gives
// the U index and the iso gives the row. With NU = 2 a row has 3 nodes, so U iso 3 of strip 1
// starts at node 3 and V iso 2 of strip 1 at node 4.
Standard_Integer AdvApp2Var_Framework::FirstNode(const GeomAbs_IsoType Type, const Standard_Integer IndexIso,
                                                 const Standard_Integer IndexStrip) const
{
  const Standard_Integer aRow = myUConstraints.Length() + 1;
  return Type == GeomAbs_IsoU ? IndexIso + aRow * (IndexStrip - 1) : IndexStrip + aRow * (IndexIso - 1);
}

// The end node is one row further for a U iso and the next node for a V iso. With NU = 2, U iso 3
// of strip 1 ends at node 6 and V iso 2 of strip 1 at node 5.
Standard_Integer AdvApp2Var_Framework::LastNode(const GeomAbs_IsoType Type, const Standard_Integer IndexIso,
                                                const Standard_Integer IndexStrip) const
{
  const Standard_Integer aRow = myUConstraints.Length() + 1;
  return Type == GeomAbs_IsoU ? IndexIso + aRow * IndexStrip : IndexStrip + aRow * (IndexIso - 1) + 1;
}

void AdvApp2Var_Framework::ChangeIso(const Standard_Integer IndexIso, const Standard_Integer IndexStrip,
                                     const AdvApp2Var_Iso& anIso)
{
  // The type of the given iso selects the family, so it must match the family in which the indices
  // were obtained.
  AdvApp2Var_SequenceOfStrip& aStrips = anIso.Type() == GeomAbs_IsoV ? myUConstraints : myVConstraints;
  AdvApp2Var_Strip            aStrip  = aStrips.Value(IndexStrip);
  aStrip.SetValue(IndexIso, anIso);
  aStrips.SetValue(IndexStrip, aStrip);
}

const AdvApp2Var_Node& AdvApp2Var_Framework::Node(const Standard_Real U, const Standard_Real V) const
{
  // The last node is left out of the test because it is also the answer when no other node
  // matches; the list must not be empty.
  for (Standard_Integer i = 1; i < myNodeConstraints.Length(); ++i)
  {
    const gp_XY aUV = myNodeConstraints.Value(i).Coord();
    if (aUV.X() == U && aUV.Y() == V)
    {
      return myNodeConstraints.Value(i);
    }
  }
  return myNodeConstraints.Value(myNodeConstraints.Length());
}

const AdvApp2Var_Iso& AdvApp2Var_Framework::IsoU(const Standard_Real U, const Standard_Real V0,
                                                 const Standard_Real V1) const
{
  // A U-iso strip holds one iso per U cut, NU + 1 in all, and NU is the number of V-iso strips.
  return isoByValue(myVConstraints, V0, V1, U, myUConstraints.Length() + 1);
}

const AdvApp2Var_Iso& AdvApp2Var_Framework::IsoV(const Standard_Real U0, const Standard_Real U1,
                                                 const Standard_Real V) const
{
  return isoByValue(myUConstraints, U0, U1, V, myVConstraints.Length() + 1);
}

void AdvApp2Var_Framework::UpdateInU(const Standard_Real CuttingValue)
{
  cutStrips(myUConstraints, myVConstraints, CuttingValue, GeomAbs_IsoU);
  for (Standard_Integer i = 1; i < myNodeConstraints.Length(); ++i)
  {
    const AdvApp2Var_Node& aN1 = myNodeConstraints.Value(i);
    const AdvApp2Var_Node& aN2 = myNodeConstraints.Value(i + 1);
    // Both neighbours must lie in the same row, on either side of the cut. With nodes (0,0),
    // (1,0), (0,1), (1,1) and a cut at 0.5, new nodes enter at indices 2 and 5, so each row grows
    // by one and U still varies fastest.
    if (aN1.Coord().X() < CuttingValue && CuttingValue < aN2.Coord().X() && aN1.Coord().Y() == aN2.Coord().Y())
    {
      const AdvApp2Var_Node aNew(gp_XY(CuttingValue, aN1.Coord().Y()), aN1.UOrder(), aN1.VOrder());
      myNodeConstraints.InsertAfter(i, aNew);
      // Steps over the node just inserted.
      ++i;
    }
  }
}

void AdvApp2Var_Framework::UpdateInV(const Standard_Real CuttingValue)
{
  cutStrips(myVConstraints, myUConstraints, CuttingValue, GeomAbs_IsoV);
  // The row length is unaffected by a cut in V, which adds U-iso strips but no V-iso strip.
  const Standard_Integer aRow = myUConstraints.Length() + 1;
  Standard_Integer       r    = 1;
  // Moves from row to row until r is the first node of the row above the cut, where the new row
  // has to start.
  while (r <= myNodeConstraints.Length() && CuttingValue > myNodeConstraints.Value(r).Coord().Y())
  {
    r += aRow;
  }
  for (Standard_Integer n = 1; n <= aRow; ++n)
  {
    // The first row supplies the U values and the orders. It lies before the insertion point, so
    // its indices do not shift as nodes are added. With rows of 2 nodes at V = 0 and 1 and a cut
    // at 0.5, r is 3, the new nodes take indices 3 and 4, and the old second row moves to 5 and 6.
    const AdvApp2Var_Node& aModel = myNodeConstraints.Value(n);
    const AdvApp2Var_Node  aNew(gp_XY(aModel.Coord().X(), CuttingValue), aModel.UOrder(), aModel.VOrder());
    myNodeConstraints.InsertAfter(r + n - 2, aNew);
  }
}

const Handle(TColStd_HArray1OfReal)& AdvApp2Var_Framework::UEquation(const Standard_Integer IndexIso,
                                                                     const Standard_Integer IndexStrip) const
{
  // U isos are in myVConstraints, hence the crossed names here and in VEquation.
  return myVConstraints.Value(IndexStrip).Value(IndexIso).Polynom();
}

const Handle(TColStd_HArray1OfReal)& AdvApp2Var_Framework::VEquation(const Standard_Integer IndexIso,
                                                                     const Standard_Integer IndexStrip) const
{
  return myUConstraints.Value(IndexStrip).Value(IndexIso).Polynom();
}
