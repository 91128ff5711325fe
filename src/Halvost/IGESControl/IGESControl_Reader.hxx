// Reads an IGES file into shapes.
//
// Construction sets up the IGES side of the system (IGESControl_Controller
// ::Init) and selects the norm "IGES" in the reader's work session, a new
// one or the given one.  Reading, transferring and the shapes come from the
// framework's reader.
//
// Roots (NbRootsForTransfer, computed once after each read): the entities
// of the model, in model order, that no other entity refers to and that the
// read actor recognises; with the read-visible flag on, only those whose
// blank status is 0.  The first computation sets the static parameter
// "read.iges.onlyvisible" to the flag (1 or 0), so that the transfers that
// follow keep to visible entities or not.  The flag is off at construction.
// When no entity that no other entity refers to is of a kind the actor
// takes, and some are of other kinds (constructive solids, notes only), the
// read process gets the warning "IGES_1018" on the first of them, naming
// every such kind by type and form with its count.
//
// PrintTransferInfo reports the last transfers of the session to the
// messenger of its read process: the message "IGES_3000", then by kind
//   1  "IGES_3030", one line "<count><key>" per distinct message, where a
//      key is "\t W\t<type>\t<form>\t<text>" for a warning (with
//      IFSelect_FailAndWarn only) or "\t F\t..." for a fail;
//   3  as 1, each line followed by "IGES_3035" and the directory-entry
//      numbers of the entities that carry the message ("\t <n>", six a line);
//   6  "IGES_3005" and the counts of entities (IGES_3010), roots (IGES_3011),
//      results (IGES_3015), warnings (IGES_3020) and fails (IGES_3025);
//   7  "IGES_3050", roots, results, "IGES_3055", then one line per type,
//      form and result type: "<type>\t<form>\t<count>\t<result type>"; when
//      roots and results differ in number, the roots without a result
//      counted as "<type>\t<form> \t<count>\tFailed";
//   8  "IGES_3040", roots, results, "IGES_3045", then "<count>\t<result type>"
//      per result type.
// Keys and lines are walked in increasing byte order.  A check that belongs
// to no entity of the model counts with type 0 and form 0 and lists no
// directory-entry number.  Nothing is printed without a read process or
// without its model.
#ifndef IGESControl_Reader_HeaderFile
#define IGESControl_Reader_HeaderFile

#include <IFSelect_PrintCount.hxx>
#include <IFSelect_PrintFail.hxx>
#include <IGESData_IGESModel.hxx>
#include <XSControl_Reader.hxx>

class IGESControl_Reader : public XSControl_Reader
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IGESControl_Reader();
  Standard_EXPORT IGESControl_Reader(const Handle(XSControl_WorkSession)& theWS,
                                     const Standard_Boolean               theScratch = Standard_True);
  Standard_EXPORT ~IGESControl_Reader() override;

  // Takes effect at the next computation of the roots (after a read).
  void             SetReadVisible(const Standard_Boolean theReadRoot) noexcept { myReadOnlyVisible = theReadRoot; }
  Standard_Boolean GetReadVisible() const noexcept { return myReadOnlyVisible; }

  // Null when there is no model or it is not an IGES model.
  Standard_EXPORT Handle(IGESData_IGESModel) IGESModel() const;

  Standard_EXPORT Standard_Integer NbRootsForTransfer() override;

  Standard_EXPORT void PrintTransferInfo(const IFSelect_PrintFail  theFailWarn,
                                         const IFSelect_PrintCount theMode) const;

private:
  Standard_Boolean myReadOnlyVisible;
};

#endif
