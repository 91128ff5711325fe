// Packets of entities of one model: AddPacket opens a packet, Add puts an
// entity of the model into the current one (an entity outside the model is
// ignored, and so is an entity added twice to one packet).  Adding before
// any AddPacket opens the first packet.
//
// NbDuplicated(count, andMore) counts the entities of the model that are in
// exactly count packets (count or more with andMore); count 0 gives the
// entities that are in no packet.  Duplicated gives them, in the model's
// order.
#ifndef IFSelect_PacketList_HeaderFile
#define IFSelect_PacketList_HeaderFile

#include <Interface_EntityIterator.hxx>
#include <Interface_InterfaceModel.hxx>
#include <MMgt_TShared.hxx>
#include <TColStd_HSequenceOfTransient.hxx>

#include <vector>

DEFINE_STANDARD_HANDLE(IFSelect_PacketList, MMgt_TShared)

class IFSelect_PacketList : public MMgt_TShared
{
public:
  Standard_EXPORT explicit IFSelect_PacketList(const Handle(Interface_InterfaceModel)& theModel);

  const Handle(Interface_InterfaceModel)& Model() const noexcept { return myModel; }
  void                                    SetName(const Standard_CString theName) { myName = theName; }
  Standard_CString                        Name() const noexcept { return myName.ToCString(); }

  Standard_EXPORT void AddPacket();
  Standard_EXPORT void Add(const Handle(Standard_Transient)& theEnt);
  Standard_EXPORT void AddList(const Handle(TColStd_HSequenceOfTransient)& theList);

  Standard_Integer NbPackets() const noexcept { return static_cast<Standard_Integer>(myPackets.size()); }
  // Standard_OutOfRange outside 1..NbPackets.
  Standard_EXPORT Standard_Integer         NbEntities(const Standard_Integer theNum) const;
  Standard_EXPORT Interface_EntityIterator Entities(const Standard_Integer theNum) const;

  // The highest number of packets an entity is in.
  Standard_EXPORT Standard_Integer         HighestDuplicationCount() const;
  Standard_EXPORT Standard_Integer         NbDuplicated(const Standard_Integer theCount,
                                                        const Standard_Boolean theAndMore) const;
  Standard_EXPORT Interface_EntityIterator Duplicated(const Standard_Integer theCount,
                                                      const Standard_Boolean theAndMore) const;

  DEFINE_STANDARD_RTTI(IFSelect_PacketList)

private:
  Standard_Boolean isCounted(const Standard_Integer theNum, const Standard_Integer theCount,
                             const Standard_Boolean theAndMore) const;

  Handle(Interface_InterfaceModel)           myModel;
  TCollection_AsciiString                    myName;
  std::vector<std::vector<Standard_Integer>> myPackets;
  std::vector<Standard_Integer>              myCount;    // packets per entity number
  std::vector<Standard_Integer>              myLastPack; // last packet of each entity
};

#endif
