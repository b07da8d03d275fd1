// Anchor of the application library; the table window lives beside it.
