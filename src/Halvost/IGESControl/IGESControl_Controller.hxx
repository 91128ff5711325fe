// The controller of the IGES norm in the exchange framework.
//
// Built in plain mode (the default), it names the norm "IGES" and "iges";
// in scrambled mode "FNES" and "fnes", and its work library then writes the
// scrambled variant of the file format.  Otherwise both modes are alike:
// the work library and the process-wide IGES protocol, a read actor
// (IGESToBRep_Actor, continuity 0 until the first ActorRead), the write
// actor (IGESControl_ActorWrite) with the shape write modes 0 "Faces" and
// 1 "BRep", the session items listed below and the traced parameters
// "read.iges.bspline.approxd1.mode" and "read.iges.bspline.continuity"
// (level 5), "write.iges.header.receiver", "write.iges.header.author" and
// "write.iges.header.company" (2), "write.iges.unit" and
// "write.iges.brep.mode" (6).  The first controller built registers the
// solid and application packages.
//
// Init() is the one-time set-up of the IGES side: it records one plain
// controller for the rest of the process, sets up the framework's
// shape-processing support and the read translation, and installs
// IGESControl_AlgoContainer as the read side's container, so that every
// boundary read from then on is sewn.  It runs its steps once, also when
// called from several threads at a time (a caller that comes while the
// set-up runs waits for it), and always returns true.
//
// NewModel() gives a new IGES model made from the "iges" template, whose
// header takes the receiver, the unit (flag and name), the author and the
// company from the parameters "write.iges.header.receiver",
// "write.iges.unit", "write.iges.header.author" and
// "write.iges.header.company"; the sending product stays as the template
// has it.  A header always has a creation date, a last-change date and a
// unit with a length: a missing date becomes the current one, and a unit
// parameter that gives no IGES unit code (1 to 11) leaves the template's
// unit (millimetres when the template has none either).
//
// ActorRead(model) gives the read actor set up for the model (a new one
// from NewModel when the given one is null or not an IGES model) and with
// the continuity of "read.iges.bspline.continuity"; it is the same actor
// at every call.  An actor of another kind installed in its place is given
// back untouched.
//
// TransferWriteShape transfers a shape with the write actor in the write
// mode (0 faces, 1 boundary representation), as the framework does.
//
// Session items.  The constructor registers, in this order (those marked
// "send" are applied to every file sent):
//   "iges-remove-pcurves", "iges-remove-curves-3d", "iges-clear-label",
//   "iges-set-label-dnum", "iges-auto-correct" (send),
//   "iges-compute-status" (send), "iges-float-digits-12" (send),
//   "iges-header-val-sender", "iges-header-set-sender" (send),
//   "iges-update-file-name" (send), "iges-header-val-receiver",
//   "iges-header-set-receiver" (send), "iges-header-val-author",
//   "iges-header-set-author" (send), "iges-header-val-company",
//   "iges-header-set-company" (send).
// Each "iges-header-set-*" modifier writes the very string of its
// "iges-header-val-*" item, so that changing that text changes what is
// written.  Customise(session) adds them to the session, then the base
// selections "xst-model-all", "xst-model-roots" and
// "xst-transferrable-roots" (those the session holds under these names are
// kept), then the IGES selections, signatures, counters and editors:
//   "iges-visible-roots", "iges-visible-transf-roots", "iges-blanked-roots",
//   "iges-blanked-transf-roots", "iges-status-independant",
//   "iges-bypass-group", "iges-bypass-subfigure",
//   "iges-bypass-group-subfigure", "iges-curves-3d", "iges-basic-curves-3d",
//   "iges-basic-geom", "iges-surfaces", "iges-faces", "iges-pcurves",
//   "iges-no-indep-subfigure-def", "iges-type", "iges-type-status",
//   "iges-type-name", "iges-types", "iges-levels", "iges-level-number",
//   "iges-name", "iges-color-number", "iges-color-name", "iges-color-rgb",
//   "iges-color-red", "iges-color-green", "iges-color-blue",
//   "iges-header-edit", "iges-header", "iges-dir-part-edit", "iges-dir-part";
// and makes "iges-type-name" the controller's type signature.  A session
// whose "xst-model-roots" is not a roots selection gets none of the IGES
// items.  Customising a session again replaces its IGES items by new ones
// under the same names, so that each name keeps naming one item.
#ifndef IGESControl_Controller_HeaderFile
#define IGESControl_Controller_HeaderFile

#include <XSControl_Controller.hxx>

DEFINE_STANDARD_HANDLE(IGESControl_Controller, XSControl_Controller)

class IGESControl_Controller : public XSControl_Controller
{
public:
  Standard_EXPORT explicit IGESControl_Controller(const Standard_Boolean theModeFNES = Standard_False);

  Standard_EXPORT static Standard_Boolean Init();

  Standard_EXPORT Handle(Interface_InterfaceModel) NewModel() const override;

  Standard_EXPORT Handle(Transfer_ActorOfTransientProcess) ActorRead(
    const Handle(Interface_InterfaceModel)& theModel) const override;

  Standard_EXPORT IFSelect_ReturnStatus TransferWriteShape(const TopoDS_Shape&                     theShape,
                                                           const Handle(Transfer_FinderProcess)&   theFP,
                                                           const Handle(Interface_InterfaceModel)& theModel,
                                                           const Standard_Integer theMode = 0) const override;

  Standard_EXPORT void Customise(Handle(XSControl_WorkSession)& theWS) override;

  DEFINE_STANDARD_RTTI(IGESControl_Controller)

private:
  Standard_Boolean myModeFNES;
};

#endif
