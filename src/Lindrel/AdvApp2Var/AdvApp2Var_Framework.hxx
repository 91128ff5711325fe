// The lines of the approximation grid: its nodes, row after row with U
// varying fastest, and its iso-curves in strips.  With the cuts
// u[1] < ... < u[NU+1] and v[1] < ... < v[NV+1]:
//  - V-iso strip i (1..NU) holds the V isos at v[1] .. v[NV+1] over
//    [u[i], u[i+1]];
//  - U-iso strip j (1..NV) holds the U isos at u[1] .. u[NU+1] over
//    [v[j], v[j+1]];
//  - the node at (u[k], v[l]) has index k + (NU + 1)(l - 1).
// An iso is addressed by its index in its strip and the strip's index.
// Lookups by value compare doubles exactly and answer the last candidate
// when nothing matches.
#ifndef AdvApp2Var_Framework_HeaderFile
#define AdvApp2Var_Framework_HeaderFile

#include <AdvApp2Var_SequenceOfNode.hxx>
#include <AdvApp2Var_SequenceOfStrip.hxx>
#include <Standard_DefineAlloc.hxx>

class AdvApp2Var_Framework
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT AdvApp2Var_Framework();

  Standard_EXPORT AdvApp2Var_Framework(const AdvApp2Var_SequenceOfNode&  Frame,
                                       const AdvApp2Var_SequenceOfStrip& VIsoStrips,
                                       const AdvApp2Var_SequenceOfStrip& UIsoStrips);

  //! The first iso not approximated, V isos first: its indices and a copy.
  Standard_EXPORT Standard_Boolean FirstNotApprox(Standard_Integer& IndexIso, Standard_Integer& IndexStrip,
                                                  AdvApp2Var_Iso& anIso) const;

  Standard_EXPORT Standard_Integer FirstNode(const GeomAbs_IsoType Type, const Standard_Integer IndexIso,
                                             const Standard_Integer IndexStrip) const;
  Standard_EXPORT Standard_Integer LastNode(const GeomAbs_IsoType Type, const Standard_Integer IndexIso,
                                            const Standard_Integer IndexStrip) const;

  Standard_EXPORT void ChangeIso(const Standard_Integer IndexIso, const Standard_Integer IndexStrip,
                                 const AdvApp2Var_Iso& anIso);

  const AdvApp2Var_Node& Node(const Standard_Integer IndexNode) const { return myNodeConstraints.Value(IndexNode); }
  Standard_EXPORT const AdvApp2Var_Node& Node(const Standard_Real U, const Standard_Real V) const;

  const AdvApp2Var_Node& NodeByIndex(const Standard_Integer IndexNode) const
  {
    return myNodeConstraints.Value(IndexNode);
  }
  AdvApp2Var_Node& ChangeNodeByIndex(const Standard_Integer IndexNode)
  {
    return myNodeConstraints.ChangeValue(IndexNode);
  }

  Standard_EXPORT const AdvApp2Var_Iso& IsoU(const Standard_Real U, const Standard_Real V0,
                                             const Standard_Real V1) const;
  Standard_EXPORT const AdvApp2Var_Iso& IsoV(const Standard_Real U0, const Standard_Real U1,
                                             const Standard_Real V) const;

  Standard_EXPORT void UpdateInU(const Standard_Real CuttingValue);
  Standard_EXPORT void UpdateInV(const Standard_Real CuttingValue);

  Standard_EXPORT const Handle(TColStd_HArray1OfReal)& UEquation(const Standard_Integer IndexIso,
                                                                 const Standard_Integer IndexStrip) const;
  Standard_EXPORT const Handle(TColStd_HArray1OfReal)& VEquation(const Standard_Integer IndexIso,
                                                                 const Standard_Integer IndexStrip) const;

  Standard_Integer NbNodes() const { return myNodeConstraints.Length(); }

private:
  AdvApp2Var_SequenceOfNode  myNodeConstraints;
  AdvApp2Var_SequenceOfStrip myUConstraints; // the V-iso strips
  AdvApp2Var_SequenceOfStrip myVConstraints; // the U-iso strips
};

#endif
